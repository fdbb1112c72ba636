#include "platform/support/TestWindow.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vesk::platform::test {

namespace {

int collect(dl_phdr_info* info, size_t, void* data) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
    }
    return 0;
}

}  // namespace

void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(collect, &names);
    for (const auto& name : names) {
        if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

std::unique_ptr<Window> openTestWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    auto window = Window::open(o);
    if (window) keepLoadedLibraries();
    return window;
}

}  // namespace vesk::platform::test
