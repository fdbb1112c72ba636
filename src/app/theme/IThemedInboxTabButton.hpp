#pragma once

#include <memory>

#include "platform/display/Image.hpp"

namespace vesk::app {

// What the theme sets on the chat tab button of the game screen beyond a button's skins: its unread-message icon.
class IThemedInboxTabButton {
public:
    virtual ~IThemedInboxTabButton() = default;
    // The icon shown while a message is unread, or null.
    virtual std::shared_ptr<platform::Image> alertIcon() const = 0;
    virtual void setAlertIcon(std::shared_ptr<platform::Image> icon) = 0;
};

}  // namespace vesk::app
