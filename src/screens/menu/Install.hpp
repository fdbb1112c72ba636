#pragma once

namespace vesk::screens::menu {

// Provides the registry rows and screens of the main menu, the settings and new-game dialogs.
void install();

}  // namespace vesk::screens::menu
