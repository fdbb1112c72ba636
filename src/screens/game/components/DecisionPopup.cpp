/*
 * Puts the bidding content into a scrolling popup and stands between it and the game view. The
 * hand and the little-contract flag go down to the content, and a chosen bid comes back up through
 * onBid(), which raises it again on the popup itself. The popup keeps its own copy of both values,
 * so that a content made later starts from them.
 */
#include "screens/game/components/DecisionPopup.hpp"

#include "app/domain/GameComponentsParameter.hpp"
#include "screens/game/components/PopupContentEvent.hpp"

namespace vesk::screens::game {

DecisionPopup::DecisionPopup() {
    titleTextID = "decision_txt";
    titleTextCollection = "general";
    autoShow = false;
    autoRemove = false;
    destroyOnRemove = false;
    centerPopupOnY = false;
    popupY_ = app::GameComponentsParameter::DECISION_POPUP_Y;
}

// A new hand alone is just stored here; update() is what passes it to a content already made.
void DecisionPopup::init(const std::string& currentHand, bool mazaVesk) {
    currentHand_ = currentHand;
    const bool changed = mazaVesk != mazaVesk_;
    mazaVesk_ = mazaVesk;
    // The game's little-contract option may differ from the one the content was built with.
    if (content_ && changed && !disposed()) {
        initSizeData();
        makeContent();
    }
}

void DecisionPopup::update(const std::string& currentHand) {
    currentHand_ = currentHand;
    if (content_) content_->update(currentHand);
}

void DecisionPopup::addContent() {
    if (closeButton_) closeButton_->setVisible(false);
    addScroller();
    makeContent();
}

void DecisionPopup::makeContent() {
    // The replaced content must no longer reach onBid(), or its buttons could still raise bids
    // here.
    if (content_) content_->removeEventListenersOf(this);
    content_ = std::make_shared<DecisionPopupContent>();
    content_->init(currentHand_, mazaVesk_);
    content_->addEventListener(PopupContentEvent::DECISION_POPUP_SELECTED, this, &DecisionPopup::onBid);
    setScrolledContent(content_);
}

void DecisionPopup::onBid(platform::Event& event) {
    const std::string bid = event.dataAs<std::string>();
    lastBid_ = bid;
    if (!autoHide) {
        dispatchEventWith(PopupContentEvent::DECISION_POPUP_SELECTED, false, bid);
        return;
    }
    // The bid is captured by value because the callback runs after the event has gone.
    hidePopup([this, bid] { dispatchEventWith(PopupContentEvent::DECISION_POPUP_SELECTED, false, bid); });
}

void DecisionPopup::dispose() {
    if (content_) content_->removeEventListenersOf(this);
    ScrolledContentPopup::dispose();
    content_.reset();
}

}  // namespace vesk::screens::game
