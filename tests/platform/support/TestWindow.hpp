#pragma once

#include <memory>

#include "platform/native/Window.hpp"
#include "platform/support/KeepLoadedLibraries.hpp"

namespace vesk::platform::test {

// Opens a hidden window of the given size on SDL's offscreen driver (unless another driver was chosen), or
// gives null when this machine has no GPU renderer. The GL driver's libraries stay loaded for the rest of the
// test run, so that the leak checker can still name the caches they keep for the whole process when it runs at
// exit (and the suppressions for system libraries apply).
std::unique_ptr<Window> openTestWindow(int width, int height);

}  // namespace vesk::platform::test
