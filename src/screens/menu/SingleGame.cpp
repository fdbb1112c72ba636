/*
 * Wraps the new-game form in a scrolling dialog. addContent() starts with the frame's full content
 * area, and the form's ADDED event then lets onContentReady() shrink the container to the form and
 * finish the frame.
 */
#include "screens/menu/SingleGame.hpp"

#include <algorithm>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::menu {

SingleGame::SingleGame() {
    titleTextID = "single_player_btn_text";
    titleTextCollection = "mainMenu";
}

void SingleGame::addContent() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    addChild(scroller_);

    content_ = std::make_shared<SingleGameContent>();
    content_->parentPopup = std::static_pointer_cast<AbstractPopup>(sharedSelf());
    // The form builds itself on reaching the stage, so its listener and parent dialog must be in
    // place before it is added.
    content_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &SingleGame::onContentReady);
    scroller_->addChild(content_);
}

void SingleGame::onContentReady(platform::Event&) {
    // The fit runs once, because the content size that serves as its limit is overwritten below.
    content_->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &SingleGame::onContentReady);
    const double w = std::min(content_->w(), contentWidth_);
    // A form 500 high in an area 350 high gives 350, and the rest is reached by scrolling; one 300
    // high gives 300.
    const double h = std::min(content_->h(), contentHeight_);
    scroller_->setSize(w, h);
    contentWidth_ = w;
    contentHeight_ = h;
    finalizePopup();
}

void SingleGame::dispose() {
    if (content_) {
        content_->removeEventListenersOf(this);
        content_->dispose();
        content_.reset();
    }
    if (scroller_) {
        scroller_->dispose();
        scroller_.reset();
    }
    app::AbstractPopup::dispose();
}

}  // namespace vesk::screens::menu
