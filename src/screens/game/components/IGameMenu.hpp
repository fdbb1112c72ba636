#pragma once

#include <memory>

#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// The game menu as the presenters reach it: its exit button.
class IGameMenu {
public:
    virtual ~IGameMenu() = default;
    // The exit button; null until the menu is on the stage.
    virtual const std::shared_ptr<platform::Button>& exitButton() const = 0;
};

}  // namespace vesk::screens::game
