#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/TouchProcessor.hpp"

union SDL_Event;

namespace vesk::platform {

class Window;

// The one loop of the app: takes the window's input (mouse and fingers become touches), advances the app clock by
// real time (which runs timers and tweens), and draws a frame when anything changed, at most 60 a second. When
// nothing moves it sleeps in SDL until the next input or the next due timer or tween, so the app uses no CPU at
// rest. Window focus changes are raised on the stage as "activate" and "deactivate".
class FrameLoop {
public:
    // A loop drawing `stage` into `window`, running `clock`; it becomes current().
    FrameLoop(Window& window, std::shared_ptr<Stage> stage, Clock& clock = Clock::main());
    // Gives current() back to the loop made before.
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop running the app (the latest one made that still exists), or null.
    static FrameLoop* current() { return current_; }

    // The stage drawn, as a reference and as the shared pointer.
    Stage& stage() const { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    // A layer drawn above the stage, in stage points (the splash lives here); it takes no touches.
    Sprite& overlay() const { return *overlay_; }
    // Turns the window's mouse and finger input into touches.
    TouchProcessor& touches() { return touches_; }

    // Where the stage is drawn, in window pixels (fractional sizes are kept).
    const Rectangle& viewport() const { return viewport_; }
    void setViewport(const Rectangle& pixels);
    // Draws the stage as large as fits in the window with its aspect kept, centred (the default; also after a
    // window resize unless a viewport was set by hand).
    void fitViewport();
    // Pixels per stage point as drawn now.
    double contentScaleFactor() const;
    // The largest rectangle of the stage's aspect that fits into a screen, centred.
    static Rectangle fit(double stageWidth, double stageHeight, double screenWidth, double screenHeight);

    // A stopped loop draws nothing but still runs timers, tweens and input (a deactivated device).
    void setRendering(bool on);
    bool rendering() const { return rendering_; }

    // Runs until quit() or the window is closed.
    void run();
    // One turn: waits up to `maxWaitMs` for input or the next due time, handles what came, draws if needed.
    // False once the loop was asked to quit.
    bool runOnce(double maxWaitMs = 1000.0);
    // Asks the loop to stop (the current turn ends first), and whether that was asked.
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }

    // Handles one SDL event (the loop does this for every event it takes).
    void handleEvent(const SDL_Event& event);
    // Lets another part of the platform see SDL events first (keyboard for text input); a hook that gives true
    // keeps the event from the loop's own handling.
    void addEventHook(const void* owner, std::function<bool(const SDL_Event&)> hook);
    void removeEventHook(const void* owner);

    // Draws and shows a frame now.
    void renderFrame();
    // Saves the next frame drawn as a PNG file (and asks for one to be drawn).
    void requestScreenshot(std::string path);
    // Runs a function once, after the next frame has been presented (one is drawn for it).
    void callAfterNextFrame(std::function<void()> fn);
    // Called after each frame is drawn (benchmarks: time to the first frame).
    void setOnFrame(std::function<void()> fn) { onFrame_ = std::move(fn); }
    // Frames drawn (and presented) so far.
    std::uint64_t framesDrawn() const { return frames_; }

    // A window position (mouse coordinates) in stage points.
    Point windowToStage(double x, double y) const;

private:
    double realMs() const;
    void advanceClock();
    bool wantsFrame() const;
    // Draws and presents a frame; unless `always`, only when it would show something new.
    void drawFrame(bool always);

    Window& window_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Sprite> overlay_;
    Clock& clock_;
    TouchProcessor touches_;
    Rectangle viewport_;
    bool autoFit_ = true;
    bool rendering_ = true;
    bool quit_ = false;
    bool forceFrame_ = true;
    std::uint64_t drawnStamp_ = 0;
    std::uint64_t frames_ = 0;
    double lastRealMs_ = 0.0;
    double lastFrameMs_ = -1e9;
    // When the last presented frame began: frames are paced from start to start, so that the time a frame
    // takes to draw and present is part of its sixtieth of a second, not added to it.
    double frameBeganMs_ = -1e9;
    // Since when frames have been drawn one after another.
    double movingSinceMs_ = 0.0;
    std::string screenshotPath_;
    std::function<void()> onFrame_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::pair<const void*, std::function<bool(const SDL_Event&)>>> hooks_;
    std::map<std::int64_t, int> fingerIds_;
    int nextFingerId_ = 1;
    FrameLoop* previous_ = nullptr;
    static inline FrameLoop* current_ = nullptr;
};

}  // namespace vesk::platform
