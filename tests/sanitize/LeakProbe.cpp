// Opens the window with its renderer as the program does, closes it, and leaks one block of 77 bytes of its own:
// under the sanitizers exactly that block must be reported, and nothing of the graphics driver.
#include <array>
#include <cstdio>

#include "platform/native/Application.hpp"

namespace {

// Kept out of line so that the report names it.
[[gnu::noinline]] void leakOnPurpose() {
    auto* block = new std::array<char, 77>();
    (*block)[0] = 'v';
    std::printf("leak probe: %c\n", (*block)[0]);
}

}  // namespace

int main() {
    {
        vesk::platform::Application::Options options;
        options.width = 320;
        options.height = 200;
        auto app = vesk::platform::Application::create(options);
        if (!app) return 2;
        app->frameLoop().renderFrame();
    }
    leakOnPurpose();
    return 0;
}
