/*
 * Fills the scrolling dialog frame with the round's result, built from the seat that was handed
 * over before addContent() runs.
 */
#include "screens/game/components/RoundEndPopup.hpp"

namespace vesk::screens::game {

RoundEndPopup::RoundEndPopup() {
    titleTextID = "result_txt";
    titleTextCollection = "general";
}

void RoundEndPopup::addGameManager(const std::shared_ptr<vesk::game::IGameManager>& manager) {
    gameManager_ = manager;
}

void RoundEndPopup::addContent() {
    addScroller();
    content_ = std::make_shared<ResultPopupContent>(gameManager_);
    // The width is set before the content is handed over, because the content builds itself when
    // added.
    content_->setW(contentWidth_);
    setScrolledContent(content_);
}

void RoundEndPopup::dispose() {
    ScrolledContentPopup::dispose();
    content_.reset();
    gameManager_.reset();
}

}  // namespace vesk::screens::game
