#include "screens/game/components/RoundEndPopup.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::game {

RoundEndPopup::RoundEndPopup() {
    titleTextID = "result_txt";
    titleTextCollection = "general";
}

void RoundEndPopup::addGameManager(const std::shared_ptr<vesk::game::IGameManager>& manager) {
    gameManager_ = manager;
}

void RoundEndPopup::addContent() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    addChild(scroller_);
    content_ = std::make_shared<ResultPopupContent>(gameManager_);
    content_->setW(contentWidth_);
    content_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &RoundEndPopup::onContentReady);
    scroller_->addChild(content_);
}

void RoundEndPopup::onContentReady(platform::Event&) {
    if (disposed() || !content_) return;
    content_->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &RoundEndPopup::onContentReady);
    contentWidth_ = std::min(content_->w(), contentWidth_);
    contentHeight_ = std::min(content_->h(), contentHeight_);
    scroller_->setSize(contentWidth_, contentHeight_);
    finalizePopup();
}

void RoundEndPopup::positionParts() {
    app::AbstractPopup::positionParts();
    if (!scroller_ || !content_) return;
    scroller_->setWidth(contentWidth_);
    content_->setX(std::floor(contentWidth_ / 2.0) - std::floor(content_->w() / 2.0));
}

void RoundEndPopup::dispose() {
    if (content_) {
        content_->removeEventListenersOf(this);
        content_->dispose();
    }
    if (scroller_) scroller_->dispose();
    app::AbstractPopup::dispose();
    content_.reset();
    scroller_.reset();
    gameManager_.reset();
}

}  // namespace vesk::screens::game
