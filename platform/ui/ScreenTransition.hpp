#pragma once

#include <functional>

namespace vesk::platform {

class DisplayObject;

// Animates the change from one screen to the next (either may be null) and calls `complete` once at its end.
// A transition with no function shows the new screen at once.
using ScreenTransition =
    std::function<void(DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete)>;

}  // namespace vesk::platform
