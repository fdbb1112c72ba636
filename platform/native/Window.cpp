/*
 * Builds the SDL objects in the order they depend on each other and takes them down in reverse.
 * open() fills a Window step by step and returns null at the first failure, leaving the destructor
 * to release what was made so far. Sizes are asked from SDL on each call, so they follow a resize.
 */
#include "platform/native/Window.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/render/Renderer.hpp"

namespace vesk::platform {

std::unique_ptr<Window> Window::open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "window: cannot start the video: %s\n", SDL_GetError());
        return nullptr;
    }
    // Made only once the video has started, because the destructor quits it: each successful start
    // is matched by one quit. The constructor is private, which rules out make_unique.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->window_ == nullptr) {
        std::fprintf(stderr, "window: cannot open a window: %s\n", SDL_GetError());
        return nullptr;  // the destructor quits the video again
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // -1 lets SDL take the first driver that supports the flags asked for.
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    if (w->sdlRenderer_ == nullptr) {
        std::fprintf(stderr, "window: no GPU renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0 && info.name != nullptr &&
        std::strcmp(info.name, "software") == 0) {
        // The software renderer refuses the premultiplied blend modes: pictures would come out wrong.
        std::fprintf(stderr, "window: only SDL's software renderer is available; blending will be wrong\n");
    }
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_);
    // SDL starts with text input on; a text field turns it on when it takes the focus.
    SDL_StopTextInput();
    return w;
}

Window::~Window() {
    // Reset by hand because members are destroyed after this body, when the SDL renderer would
    // already be gone. The null checks below serve a window whose opening stopped halfway.
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

// Differs from width() on a high-density display: at a scale of 2, a window 1280 wide has 2560
// pixels.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return h;
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

// With vsync on, this may wait for the display's next refresh.
void Window::present() { SDL_RenderPresent(sdlRenderer_); }

}  // namespace vesk::platform
