/*
 * Opens hidden test windows without vsync, offscreen by default.
 */
#include "platform/support/TestWindow.hpp"

#include <cstdlib>

namespace vesk::platform::test {

std::unique_ptr<Window> openTestWindow(int width, int height) {
    // The final 0 keeps any driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    return Window::open(o);
}

}  // namespace vesk::platform::test
