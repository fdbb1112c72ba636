#pragma once

#include "platform/ui/Screen.hpp"

namespace vesk::app {

// Stands in for the main menu as the navigator's root screen until the menu screen is registered by its own code:
// an empty screen named after the main menu's id, so start-up reaches its root screen either way.
class MainMenuPlaceholder : public platform::Screen {
public:
    // An empty screen named ViewList::MAIN_MENU.
    MainMenuPlaceholder();
};

}  // namespace vesk::app
