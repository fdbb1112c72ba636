/*
 * Wraps a content in a scroll container and delays finishing the frame until the content reports
 * that it is ready. The scroller must be made first; the content is then added at the full area,
 * measured, and the area reduced to fit.
 */
#include "screens/game/components/ScrolledContentPopup.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::game {

void ScrolledContentPopup::addScroller() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    addChild(scroller_);
}

void ScrolledContentPopup::setScrolledContent(std::shared_ptr<foundation::ExtendedSprite> content) {
    if (!scroller_ || disposed()) return;
    if (content_) {
        // Detached first, so the outgoing content can no longer finalise the frame.
        content_->removeEventListenersOf(this);
        scroller_->removeChild(content_.get(), true);
    }
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    content_ = std::move(content);
    if (!content_) return;
    // The listener goes on before addChild(), since the content may become ready during that call.
    content_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &ScrolledContentPopup::onContentReady);
    scroller_->addChild(content_);
}

void ScrolledContentPopup::onContentReady(platform::Event&) {
    if (disposed() || !content_) return;
    // Handled once per content, so a later ADDED does not finalise the frame again.
    content_->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &ScrolledContentPopup::onContentReady);
    // A content of 300 by 900 in an area of 400 by 500 leaves 300 by 500, and the rest of the
    // height is scrolled.
    contentWidth_ = std::min(content_->w(), contentWidth_);
    contentHeight_ = std::min(content_->h(), contentHeight_);
    scroller_->setSize(contentWidth_, contentHeight_);
    finalizePopup();
}

void ScrolledContentPopup::positionParts() {
    app::AbstractPopup::positionParts();
    if (!scroller_ || !content_) return;
    scroller_->setWidth(contentWidth_);
    // A content as wide as the area sits at 0; one 420 wide in an area of 400 sits at -10,
    // overhanging both sides equally.
    content_->setX(std::floor(contentWidth_ / 2.0) - std::floor(content_->w() / 2.0));
}

void ScrolledContentPopup::dispose() {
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
