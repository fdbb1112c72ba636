/*
 * Lays a side panel out in one pass when it first reaches the stage. The theme's background and
 * pointer give the margins, the margins and the stage give the content size, and the subclass then
 * fills that area. finalizeTab() runs the sum backwards, from content size to panel size, so a
 * subclass may change contentWidth_ or contentHeight_ before it calls it.
 */
#include "screens/game/components/TabPanel.hpp"

#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::game {

TabPanel::TabPanel() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &TabPanel::onAddedToStage); }

std::shared_ptr<platform::IStyleProvider> TabPanel::defaultStyleProvider() const {
    return app::VeskThemeBase::tabPanelStyleProvider();
}

void TabPanel::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TabPanel::onAddedToStage);
    if (built_ || disposed()) return;
    built_ = true;
    // The theme gives the background and the pointer, which the margins come from.
    initializeNow();
    initData();
    initSizeData();
    addContent();
}

void TabPanel::initData() {
    // Without a background the margin is 0. With a grid x of 10 and a pointer 8 wide, the content
    // starts at 18.
    contentBgMargin_ = bg_ ? bg_->grid().x : 0.0;
    contentX_ = contentBgMargin_ + pointerWidth();
    contentY_ = CONTENT_MARGIN;
}

void TabPanel::initSizeData() {
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();
    tabMaxWidth_ = w - 2 * CONTENT_MARGIN - marginLeft_;
    tabMaxHeight_ = h - 2 * CONTENT_MARGIN;
    tabMinWidth_ = app::AppConstants::compactWidth ? tabMaxWidth_ : 0.6 * w;
    // On a stage 1000 wide that is not compact, tabMinWidth_ is 600; with contentX_ 18 and a
    // background margin of 10 the content gets 600 - 10 - 18 - 10 = 562.
    contentWidth_ = tabMinWidth_ - 2 * CONTENT_MARGIN - contentX_ - contentBgMargin_;
    tabMinHeight_ = app::AppConstants::compactHeight ? tabMaxHeight_ : 132.0;
    contentHeight_ = tabMinHeight_ - 2 * CONTENT_MARGIN;
}

void TabPanel::finalizeTab() {
    if (disposed()) return;
    updateSizes();
    positionParts();
    validate();
    finalized_ = true;
    dispatchEventWith(foundation::DisplayObjectEvent::ADDED);
}

void TabPanel::updateSizes() {
    panelWidth_ = contentWidth_ + 2 * CONTENT_MARGIN + contentX_ + contentBgMargin_;
    panelHeight_ = contentHeight_ + 2 * CONTENT_MARGIN;
    setSize(panelWidth_, panelHeight_);
    // The pointer's strip at the left stays uncovered, so the background is narrower than the
    // panel by the pointer's width.
    if (bg_) bg_->setSize(panelWidth_ - pointerWidth(), panelHeight_);
}

void TabPanel::positionParts() {
    if (bg_) bg_->setX(pointerWidth());
}

void TabPanel::positionPointer(const platform::Point& stagePoint) {
    if (!pointer_) return;
    const platform::Point local = globalToLocal(stagePoint);
    pointer_->setY(local.y - std::floor(pointer_->height() / 2.0));
}

void TabPanel::setBg(std::shared_ptr<platform::Scale9Image> bg) {
    // Setting the same background again must stop here, or the code below would dispose the one it
    // keeps.
    if (bg == bg_) return;
    if (bg_) {
        bg_->removeFromParent();
        bg_->dispose();
    }
    bg_ = std::move(bg);
    if (bg_) addChildAt(bg_, 0);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TabPanel::setPointer(std::shared_ptr<platform::Image> pointer) {
    if (pointer == pointer_) return;
    if (pointer_) {
        pointer_->removeFromParent();
        pointer_->dispose();
    }
    pointer_ = std::move(pointer);
    if (pointer_) addChild(pointer_);
}

void TabPanel::dispose() {
    // The background and the pointer are children: the control's disposal reaches them once.
    platform::LayoutGroup::dispose();
    bg_.reset();
    pointer_.reset();
}

}  // namespace vesk::screens::game
