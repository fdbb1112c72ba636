/*
 * Shows the short rules in a scrolling pop-up. show() hands it to the pop-up manager; the content
 * area is sized from the stage, then a scroller and the page inside it are created. When the page
 * announces its size, the scroller shrinks to fit and the pop-up is finalized. Hiding keeps the
 * content and listens for the next addition, so the same object can be shown again.
 */
#include "screens/info/MiniRulesPopup.hpp"

#include <algorithm>

#include "app/domain/AppConstants.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::screens::info {

namespace {
// Distance from the stage's left and top edges, also reserved on both sides when the width is
// capped.
constexpr double POPUP_PLACE = 5.0;
}

MiniRulesPopup::MiniRulesPopup() {
    // Removal must not destroy the pop-up, because a later show() uses the same content.
    destroyOnRemove = false;
    titleTextID = "rules_txt";
    titleTextCollection = "general";
    centerPopupOnX = false;
    centerPopupOnY = false;
}

void MiniRulesPopup::show(bool modal) {
    auto& manager = platform::PopUpManager::instance();
    // A pop-up already on show, or one that has been disposed, is left as it is.
    if (disposed() || manager.isPopUp(this)) return;
    manager.addPopUp(sharedSelf() ? std::dynamic_pointer_cast<platform::DisplayObject>(sharedSelf()) : nullptr, modal,
                     false);
}

void MiniRulesPopup::initSizeData() {
    // The base sizes come first and stay in force on a compact axis; width and height are decided
    // separately.
    app::AbstractPopup::initSizeData();
    if (!app::AppConstants::compactWidth) {
        // 60 % of the stage, but no narrower than the card labels with their suit icons need; never wider than
        // the stage less 5 points a side.
        const double widest = app::AppConstants::stageWidth() - 2 * (POPUP_PLACE + contentMargin_);
        // A stage of 1000 gives 600; one of 700 gives 500, as 420 is below the minimum. The cap is
        // applied last, so on a narrow stage it wins over the minimum.
        contentWidth_ = std::min(widest, std::max(app::AppConstants::stageWidth() * 0.6, MIN_CONTENT_WIDTH));
    }
    if (!app::AppConstants::compactHeight) contentHeight_ = app::AppConstants::stageHeight() * 0.75;
}

void MiniRulesPopup::addContent() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    addChild(scroller_);

    page_ = std::make_shared<MiniRulesPage>();
    page_->setW(contentWidth_);
    // The listener has to be in place before the page is added, since its announcement is what
    // completes the pop-up.
    page_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &MiniRulesPopup::onPageReady);
    scroller_->addChild(page_);
}

void MiniRulesPopup::onPageReady(platform::Event&) {
    if (!page_ || !scroller_) return;
    // The first size was an upper limit; content smaller than that shrinks the area, while taller
    // content keeps the limit and scrolls.
    scroller_->setSize(std::min(page_->width(), contentWidth_), std::min(page_->height(), contentHeight_));
    // The stored content size must follow the scroller before finalizePopup() runs.
    contentWidth_ = scroller_->explicitWidth().value_or(contentWidth_);
    contentHeight_ = scroller_->explicitHeight().value_or(contentHeight_);
    popupX_ = POPUP_PLACE;
    popupY_ = POPUP_PLACE;
    finalizePopup();
}

void MiniRulesPopup::onPopupHidden() {
    app::AbstractPopup::onPopupHidden();
    // The next adding shows the same content again; a listener added again is held once.
    if (!disposed()) listenForAddition();
}

void MiniRulesPopup::dispose() {
    // The page is taken out and disposed before the scroller that holds it.
    if (page_) {
        page_->removeEventListenersOf(this);
        page_->removeFromParent();
        page_->dispose();
        page_.reset();
    }
    if (scroller_) {
        scroller_->removeFromParent();
        scroller_->dispose();
        scroller_.reset();
    }
    app::AbstractPopup::dispose();
}

}  // namespace vesk::screens::info
