#pragma once

namespace vesk::screens {

// Provides the screens layer to the shell: the registry rows of the menus, the game screen and the tutorial
// (through `app::VeskConfig::provide`) and their screens and dialogs (through `app::RootView`). The program calls
// it once before the app starts; calling it again installs the same factories again. There are no
// self-registering statics: the linker would drop them from the layer's static library.
void install();

}  // namespace vesk::screens
