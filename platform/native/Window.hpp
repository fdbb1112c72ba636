#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace vesk::platform {

class Renderer;

// The app's window with its GPU renderer. Opening starts SDL's video; closing tears down in the order SDL needs:
// the display renderer (and with it every GPU texture), the SDL renderer, the window, then the video.
class Window {
public:
    struct Options {
        std::string title = "Vesk";
        int width = 1280;   // in window coordinates
        int height = 720;
        bool hidden = false;      // for tests and benchmarks
        bool resizable = true;
        bool vsync = true;
    };

    // Opens a window, or gives null with a diagnostic when the video or the GPU cannot be started.
    static std::unique_ptr<Window> open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The SDL window and renderer under it, and the app's renderer on them.
    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
    Renderer& renderer() const { return *renderer_; }
    // SDL's id of the window (events carry it).
    std::uint32_t id() const;

    // Size of the drawing surface in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Size in window coordinates (what mouse positions are given in).
    int width() const;
    int height() const;

    // Shows the frame drawn.
    void present();

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace vesk::platform
