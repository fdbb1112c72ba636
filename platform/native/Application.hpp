#pragma once

#include <memory>
#include <string>

#include "platform/display/Stage.hpp"
#include "platform/native/FrameLoop.hpp"
#include "platform/native/Window.hpp"

namespace vesk::platform {

// The running app on this platform: the window with its renderer, the stage (at first as large as the window in
// pixels, at scale 1) and the frame loop. Torn down in the order SDL needs.
class Application {
public:
    struct Options {
        std::string title = "Vesk";
        int width = 1280;
        int height = 720;
        bool hidden = false;
        bool vsync = true;
    };

    // Starts the app, or gives null with a diagnostic when there is no window or GPU.
    static std::unique_ptr<Application> create(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The window, the loop and the stage it made.
    Window& window() const { return *window_; }
    FrameLoop& frameLoop() const { return *loop_; }
    Stage& stage() const { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

    // Runs the frame loop until the window is closed; gives the process's exit code.
    int run();

    // Opens a web page in the system's browser; false when it cannot.
    static bool openURL(const std::string& url);
    // The platform's name as SDL reports it ("Linux", "Android", "iOS", ...).
    static std::string platformName();
    // True on a desktop system (where deactivating the window does not stop the renderer).
    static bool isDesktop();

private:
    Application() = default;

    std::unique_ptr<Window> window_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<FrameLoop> loop_;
};

}  // namespace vesk::platform
