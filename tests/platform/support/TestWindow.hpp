#pragma once

#include <memory>

#include "platform/native/Window.hpp"
#include "platform/support/KeepLoadedLibraries.hpp"

namespace vesk::platform::test {

// Opens a hidden window of the given size on SDL's offscreen driver (unless another driver was chosen), or
// gives null when this machine has no GPU renderer.
std::unique_ptr<Window> openTestWindow(int width, int height);

}  // namespace vesk::platform::test
