/*
 * Shows two pages side by side with a dividing line. Reaching the stage splits the width and adds
 * both pages; once both have announced themselves, the taller one sets the height, the line is
 * drawn to it and the right page is moved into place. Only then does this object report ready.
 */
#include "screens/info/MiniRulesPage.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::info {

MiniRulesPage::MiniRulesPage() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MiniRulesPage::onAddedToStage);
}

void MiniRulesPage::onAddedToStage(platform::Event& event) {
    if (event.target() != this || left_ || disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &MiniRulesPage::onAddedToStage);
    const double width = std::isfinite(w()) ? w() : 0.0;
    // The left page gets 60 % of the width less the margin, cut to a whole number: 520 gives 300
    // to the left and 200 to the right.
    leftWidth_ = static_cast<unsigned>(std::max(0.0, (width - PAGE_MARGIN) * 0.6));
    left_ = std::make_shared<MiniRulesCardWeightPage>();
    right_ = std::make_shared<MiniRulesCardValuePage>();
    left_->setW(leftWidth_);
    right_->setW(width - PAGE_MARGIN - leftWidth_);
    left_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &MiniRulesPage::onPageReady);
    right_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &MiniRulesPage::onPageReady);
    addChild(left_);
    addChild(right_);
}

void MiniRulesPage::onPageReady(platform::Event&) {
    // Acts on exactly the second announcement; any further one raises the count past 2 and is
    // ignored.
    if (++readyPages_ != 2 || !left_ || !right_) return;
    setH(std::max(left_->h(), right_->h()));
    line_ = std::make_shared<platform::Quad>(1.0, std::max(1.0, h()), 0xFFFFFF);
    line_->setAlpha(0.5);
    // The line stands in the middle of the margin: with a left page at 0 and 300 wide, it is at
    // 310.
    line_->setX(left_->x() + left_->w() + PAGE_MARGIN / 2);
    addChild(line_);
    // The right page moves left by the line's width, here to 319.
    right_->setX(left_->x() + left_->w() + PAGE_MARGIN - line_->width());
    ready();
}

void MiniRulesPage::dispose() {
    if (left_) {
        left_->removeEventListenersOf(this);
        left_->removeFromParent();
        left_->dispose();
        left_.reset();
    }
    if (right_) {
        right_->removeEventListenersOf(this);
        right_->removeFromParent();
        right_->dispose();
        right_.reset();
    }
    if (line_) {
        line_->removeFromParent();
        line_->dispose();
        line_.reset();
    }
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
