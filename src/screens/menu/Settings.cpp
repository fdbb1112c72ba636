/*
 * Builds the settings dialog in two steps. addContent() gives the scroll container the full
 * content area and puts the form in it; once the form reports ADDED, onContentReady() fits the
 * container to the form and finishes the frame. The fitted size is written back to the content
 * fields before finalizePopup() runs.
 */
#include "screens/menu/Settings.hpp"

#include <algorithm>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::menu {

Settings::Settings() {
    titleTextID = "settings_btn_text";
    titleTextCollection = "mainMenu";
}

void Settings::addContent() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setPadding(PADDING);
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::ON);
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    addChild(scroller_);

    content_ = std::make_shared<SettingsContent>();
    content_->parentPopup = std::static_pointer_cast<app::AbstractPopup>(sharedSelf());
    // The listener and the parent dialog are set before the form is added, since the form builds
    // itself on reaching the stage.
    content_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &Settings::onContentReady);
    scroller_->addChild(content_);
}

void Settings::onContentReady(platform::Event&) {
    if (!content_ || !scroller_) return;
    // A form 300 wide in an area 400 wide gives 300 + 2 * 15 = 330, so the padding does not eat
    // into the form.
    const double w = std::min(content_->actualWidth(), contentWidth_) + 2 * PADDING;
    const double h = std::min(content_->actualHeight(), contentHeight_) + 2 * PADDING;
    scroller_->setSize(w, h);
    contentWidth_ = w;
    contentHeight_ = h;
    finalizePopup();
}

void Settings::dispose() {
    if (content_) {
        content_->removeEventListenersOf(this);
        content_->removeFromParent();
        content_->dispose();
        content_.reset();
    }
    if (scroller_) {
        scroller_->removeFromParent();
        scroller_->dispose();
        scroller_.reset();
    }
    app::AbstractPopup::dispose();
}

}  // namespace vesk::screens::menu
