#include "screens/game/components/DecisionPopup.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/GameComponentsParameter.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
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
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    addChild(scroller_);
    makeContent();
}

void DecisionPopup::makeContent() {
    if (content_) {
        content_->removeEventListenersOf(this);
        scroller_->removeChild(content_.get(), true);
    }
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    content_ = std::make_shared<DecisionPopupContent>();
    content_->init(currentHand_, mazaVesk_);
    content_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &DecisionPopup::onContentReady);
    content_->addEventListener(PopupContentEvent::DECISION_POPUP_SELECTED, this, &DecisionPopup::onBid);
    scroller_->addChild(content_);
}

void DecisionPopup::onContentReady(platform::Event&) {
    if (disposed() || !content_) return;
    content_->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &DecisionPopup::onContentReady);
    contentWidth_ = std::min(content_->w(), contentWidth_);
    contentHeight_ = std::min(content_->h(), contentHeight_);
    scroller_->setSize(contentWidth_, contentHeight_);
    popupY_ = app::GameComponentsParameter::DECISION_POPUP_Y;
    finalizePopup();
}

void DecisionPopup::positionParts() {
    app::AbstractPopup::positionParts();
    if (!scroller_ || !content_) return;
    scroller_->setWidth(contentWidth_);
    content_->setX(std::floor(contentWidth_ / 2.0) - std::floor(content_->w() / 2.0));
}

void DecisionPopup::onBid(platform::Event& event) {
    const std::string bid = event.dataAs<std::string>();
    lastBid_ = bid;
    if (!autoHide) {
        dispatchEventWith(PopupContentEvent::DECISION_POPUP_SELECTED, false, bid);
        return;
    }
    hidePopup([this, bid] { dispatchEventWith(PopupContentEvent::DECISION_POPUP_SELECTED, false, bid); });
}

void DecisionPopup::dispose() {
    if (content_) {
        content_->removeEventListenersOf(this);
        content_->dispose();
    }
    if (scroller_) scroller_->dispose();
    app::AbstractPopup::dispose();
    content_.reset();
    scroller_.reset();
}

}  // namespace vesk::screens::game
