/*
 * Carries an icon that may be set before or after the button reaches the stage. Both paths end in
 * placeIcon, which acts only when the icon and the stage are both there.
 */
#include "screens/game/components/InboxTabButton.hpp"

#include "app/theme/VeskThemeBase.hpp"

namespace vesk::screens::game {

InboxTabButton::InboxTabButton() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &InboxTabButton::onAddedToStage);
}

std::shared_ptr<platform::IStyleProvider> InboxTabButton::defaultStyleProvider() const {
    return app::VeskThemeBase::inboxTabButtonStyleProvider();
}

void InboxTabButton::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &InboxTabButton::onAddedToStage);
    onStage_ = true;
    // placeIcon reads actualWidth, so the button is styled and measured first.
    validate();
    placeIcon();
}

void InboxTabButton::placeIcon() {
    if (!alertIcon_ || !onStage_) return;
    // A button 100 wide with an icon 16 wide gives x = 100 - 7 - 16 = 77.
    alertIcon_->setPosition(actualWidth() - ICON_RIGHT - alertIcon_->width(), ICON_TOP);
    // Placing always hides the icon, so a replacement starts hidden even if the old one was
    // showing.
    alertIcon_->setVisible(false);
    addChild(alertIcon_);
}

void InboxTabButton::setAlertIcon(std::shared_ptr<platform::Image> icon) {
    // Setting the same icon again must stop here, or the code below would dispose the icon it is
    // about to keep.
    if (icon == alertIcon_) return;
    if (alertIcon_) {
        alertIcon_->removeFromParent();
        alertIcon_->dispose();
    }
    alertIcon_ = std::move(icon);
    if (alertIcon_) alertIcon_->setTouchable(false);
    placeIcon();
}

void InboxTabButton::showMessageIcon() {
    if (alertIcon_) alertIcon_->setVisible(true);
}

void InboxTabButton::hideMessageIcon() {
    if (alertIcon_) alertIcon_->setVisible(false);
}

void InboxTabButton::dispose() {
    // Read before the base class disposes its children; an icon that was never placed has no
    // parent to dispose it.
    const bool child = alertIcon_ && alertIcon_->parent() == this;
    platform::Button::dispose();
    if (alertIcon_ && !child) alertIcon_->dispose();
    alertIcon_.reset();
}

}  // namespace vesk::screens::game
