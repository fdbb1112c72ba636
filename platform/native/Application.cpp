/*
 * Assembles window, stage and frame loop into one app and takes them down again, with a few static
 * helpers around SDL's platform calls. create() must go in that order: the stage takes its size
 * from the window, and the loop needs both.
 */
#include "platform/native/Application.hpp"

#include <SDL.h>

#include <cstdio>

namespace vesk::platform {

std::unique_ptr<Application> Application::create(const Options& options) {
    std::unique_ptr<Application> app(new Application());
    Window::Options w;
    w.title = options.title;
    w.width = options.width;
    w.height = options.height;
    w.hidden = options.hidden;
    w.vsync = options.vsync;
    app->window_ = Window::open(w);
    // Returning here destroys the half-built app; the destructor's resets do nothing on null
    // members.
    if (!app->window_) return nullptr;
    app->stage_ = std::make_shared<Stage>(app->window_->pixelWidth(), app->window_->pixelHeight(), 0x000000);
    app->loop_ = std::make_unique<FrameLoop>(*app->window_, app->stage_);
    return app;
}

// Left to themselves the members would go loop, stage, window. The resets let the window go before
// the app's hold on the stage, and the loop before the window it refers to.
Application::~Application() {
    loop_.reset();
    // The stage's textures may outlive the window; the renderer frees their GPU copies when it goes.
    window_.reset();
}

int Application::run() {
    loop_->run();
    return 0;
}

bool Application::openURL(const std::string& url) {
    if (url.empty()) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "app: cannot open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

std::string Application::platformName() { return SDL_GetPlatform(); }

bool Application::isDesktop() {
    const std::string p = platformName();
    // Any other name counts as a desktop.
    return p != "Android" && p != "iOS";
}

}  // namespace vesk::platform
