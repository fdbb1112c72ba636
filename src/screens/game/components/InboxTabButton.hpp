#pragma once

#include <memory>

#include "app/theme/IThemedInboxTabButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// The chat's tab button: a button styled by its own class (the theme's inbox-button provider) that carries the
// unread-message icon, hidden until a line arrives while the chat is closed.
class InboxTabButton : public platform::Button, public app::IThemedInboxTabButton {
public:
    static constexpr double ICON_RIGHT = 7.0;
    static constexpr double ICON_TOP = 2.0;

    InboxTabButton();

    std::shared_ptr<platform::Image> alertIcon() const override { return alertIcon_; }
    // A new icon replaces the old one (disposed); it is placed when the button is on the stage.
    void setAlertIcon(std::shared_ptr<platform::Image> icon) override;
    void showMessageIcon();
    void hideMessageIcon();
    // True while the unread icon shows.
    bool isMessageIconShown() const { return alertIcon_ && alertIcon_->parent() && alertIcon_->visible(); }

    void dispose() override;

protected:
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override;

private:
    // Styled and laid out, the button takes its icon at the top right, hidden.
    void onAddedToStage(platform::Event& event);
    void placeIcon();

    std::shared_ptr<platform::Image> alertIcon_;
    bool onStage_ = false;
};

}  // namespace vesk::screens::game
