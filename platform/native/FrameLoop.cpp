/*
 * Drives the app: waits for SDL events, turns them into touches and stage events, advances the
 * clock and draws when something changed. Each runOnce() sleeps until a frame or timer is due,
 * handles all queued events, steps the clock and then draws at most one frame. Requests for a
 * frame meet in forceFrame_ and the display tree's change stamp, which wantsFrame() checks. The
 * viewport, in pixels, links both directions: frames are drawn into it, and input is mapped back
 * through it.
 */
#include "platform/native/FrameLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display/Juggler.hpp"
#include "platform/native/Window.hpp"
#include "platform/render/Renderer.hpp"

namespace vesk::platform {

namespace {

// The shortest time between the starts of two paced frames, about 16.7 ms.
constexpr double kFrameMs = 1000.0 / 60.0;
// The renderer keeps frames (to draw each again only where it changed) once the screen has moved for a while,
// and lets the kept frame's memory go at rest. Frames further apart than the gap are not one movement.
constexpr double kKeepFramesAfterMs = 700.0;
constexpr double kDropFramesAfterMs = 1000.0;
constexpr double kMovingGapMs = 100.0;
constexpr int kMouseTouchId = 0;

}  // namespace

// The stage parameter is moved from, so everything after that uses the member stage_.
FrameLoop::FrameLoop(Window& window, std::shared_ptr<Stage> stage, Clock& clock)
    : window_(window), stage_(std::move(stage)), overlay_(std::make_shared<Sprite>()), clock_(clock),
      touches_(stage_, clock) {
    overlay_->setTouchable(false);
    Juggler::main();  // the shared animation clock steps with the app clock from now on
    fitViewport();
    // Without this start value the first advanceClock() would count all the time on SDL's counter
    // as elapsed.
    lastRealMs_ = realMs();
    // Loops nest: the newest is current, and the destructor hands the role back to the one before
    // it.
    previous_ = current_;
    current_ = this;
}

FrameLoop::~FrameLoop() {
    if (current_ == this) current_ = previous_;
}

// Screen pixels per stage unit, taken from the width alone; fit() scales both axes alike.
double FrameLoop::contentScaleFactor() const {
    return stage_->stageWidth() > 0 ? viewport_.width / stage_->stageWidth() : 1.0;
}

double FrameLoop::realMs() const {
    // Converted to double before multiplying, so a large counter cannot overflow.
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

Rectangle FrameLoop::fit(double stageWidth, double stageHeight, double screenWidth, double screenHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    // The smaller factor keeps the whole stage visible, centred between bars. An 800 by 600 stage
    // on 1920 by 1080 gets min(2.4, 1.8) = 1.8, so 1440 by 1080 at (240, 0).
    const double f = std::min(screenWidth / stageWidth, screenHeight / stageHeight);
    const double w = stageWidth * f;
    const double h = stageHeight * f;
    return {(screenWidth - w) / 2.0, (screenHeight - h) / 2.0, w, h};
}

void FrameLoop::setViewport(const Rectangle& pixels) {
    // From here on a resize leaves the viewport alone, until fitViewport() is called.
    autoFit_ = false;
    viewport_ = pixels;
    forceFrame_ = true;
}

void FrameLoop::fitViewport() {
    autoFit_ = true;
    viewport_ = fit(stage_->stageWidth(), stage_->stageHeight(), window_.pixelWidth(), window_.pixelHeight());
    forceFrame_ = true;
}

// While rendering is off, runOnce() still handles events and steps the clock; only its drawing
// stops.
void FrameLoop::setRendering(bool on) {
    rendering_ = on;
    if (on) forceFrame_ = true;
}

// Goes from window units to pixels, which differ on dense screens, and then through the viewport
// to the stage. With the viewport (240, 0, 1440, 1080), an 800 by 600 stage and a 960 by 540
// window of 1920 by 1080 pixels, (480, 270) becomes pixel (960, 540) and stage point (400, 300).
// Points on the bars fall outside the stage.
Point FrameLoop::windowToStage(double x, double y) const {
    const double ww = std::max(1, window_.width());
    const double wh = std::max(1, window_.height());
    const double px = x * window_.pixelWidth() / ww;
    const double py = y * window_.pixelHeight() / wh;
    if (viewport_.width <= 0 || viewport_.height <= 0) return {px, py};
    return {(px - viewport_.x) * stage_->stageWidth() / viewport_.width,
            (py - viewport_.y) * stage_->stageHeight() / viewport_.height};
}

void FrameLoop::addEventHook(const void* owner, std::function<bool(const SDL_Event&)> hook) {
    // One hook per owner; adding again replaces the old one and moves it to the end of the order.
    removeEventHook(owner);
    hooks_.emplace_back(owner, std::move(hook));
}

void FrameLoop::removeEventHook(const void* owner) {
    std::erase_if(hooks_, [owner](const auto& h) { return h.first == owner; });
}

void FrameLoop::handleEvent(const SDL_Event& e) {
    // A hook may add or remove hooks, so the loop walks a copy and such changes count from the
    // next event. The first hook to return true consumes the event, even a quit.
    auto hooks = hooks_;
    for (const auto& h : hooks) {
        if (h.second(e)) return;
    }
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as a mouse; they are taken from the finger events.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const Point p = windowToStage(e.button.x, e.button.y);
                touches_.touchBegan(kMouseTouchId, p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                const Point p = windowToStage(e.motion.x, e.motion.y);
                if ((e.motion.state & SDL_BUTTON_LMASK) != 0) {
                    // Does nothing if the press never began a touch, for instance because a hook
                    // consumed it.
                    touches_.touchMoved(kMouseTouchId, p.x, p.y);
                } else {
                    touches_.hover(kMouseTouchId, p.x, p.y);
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const Point p = windowToStage(e.button.x, e.button.y);
                touches_.touchEnded(kMouseTouchId, p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A mouse also arrives as touches; it is taken from the mouse events.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const std::int64_t key = static_cast<std::int64_t>(e.tfinger.fingerId);
            // SDL's finger ids are mapped to small ones for as long as the finger is down. Motion
            // or release of a finger without an entry is ignored.
            if (e.type == SDL_FINGERDOWN && !fingerIds_.contains(key)) fingerIds_[key] = nextFingerId_++;
            auto it = fingerIds_.find(key);
            if (it == fingerIds_.end()) break;
            // SDL reports fingers as fractions of the window, so they are scaled to window units
            // first.
            const Point p = windowToStage(e.tfinger.x * window_.width(), e.tfinger.y * window_.height());
            if (e.type == SDL_FINGERDOWN) {
                touches_.touchBegan(it->second, p.x, p.y);
            } else if (e.type == SDL_FINGERMOTION) {
                touches_.touchMoved(it->second, p.x, p.y);
            } else {
                touches_.touchEnded(it->second, p.x, p.y);
                fingerIds_.erase(it);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    stage_->dispatchEventWith(Event::ACTIVATE);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Touches end before the stage hears of the deactivation, so its listeners
                    // find no finger still down.
                    touches_.cancelAll();
                    stage_->dispatchEventWith(Event::DEACTIVATE);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (autoFit_) fitViewport();
                    // Needed for a viewport set by hand, which fitViewport() does not touch here.
                    forceFrame_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    forceFrame_ = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    touches_.hoverEnded(kMouseTouchId);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            stage_->dispatchEventWith(Event::ACTIVATE);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            touches_.cancelAll();
            stage_->dispatchEventWith(Event::DEACTIVATE);
            break;
        case SDL_RENDER_TARGETS_RESET:
            std::fprintf(stderr, "frame loop: the GPU dropped the contents of render textures\n");
            window_.renderer().invalidate();
            forceFrame_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            std::fprintf(stderr, "frame loop: the GPU lost its textures; uploading them again\n");
            window_.renderer().recreateTextures();
            forceFrame_ = true;
            break;
        default:
            break;
    }
}

void FrameLoop::advanceClock() {
    const double now = realMs();
    const double elapsed = std::max(0.0, now - lastRealMs_);
    lastRealMs_ = now;
    // A long stall (a debugger, a suspended laptop) is not replayed frame by frame: timers catch up once each.
    clock_.advance(elapsed);
}

bool FrameLoop::wantsFrame() const {
    // With rendering off, a forced frame or a screenshot request stays pending until it is turned
    // on again.
    return rendering_ && (forceFrame_ || DisplayObject::changeStamp() != drawnStamp_ || !screenshotPath_.empty());
}

void FrameLoop::renderFrame() { drawFrame(true); }

void FrameLoop::drawFrame(bool always) {
    Renderer& r = window_.renderer();
    const double began = realMs();
    // Taken before drawing, so a change made during the frame or by its callbacks differs from
    // this stamp and asks for another frame.
    drawnStamp_ = DisplayObject::changeStamp();
    const bool must = always || forceFrame_ || !screenshotPath_.empty();
    forceFrame_ = false;
    // A change that nothing on screen shows (a blink under a dialog) draws and presents nothing.
    if (!r.renderFrame(*stage_, viewport_, overlay_.get(), !must)) return;
    if (!screenshotPath_.empty()) {
        // Saved before presenting, because the back buffer's contents are not dependable
        // afterwards.
        r.saveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    window_.present();
    ++frames_;
    // Pacing counts from when drawing began, so the time spent drawing is part of the frame's 16.7
    // ms.
    frameBeganMs_ = began;
    const double now = realMs();
    // A gap over 100 ms starts a new movement. Steady frames from 1000 ms on turn frame keeping on
    // at the first frame at or after 1700 ms.
    if (now - lastFrameMs_ > kMovingGapMs) movingSinceMs_ = now;
    lastFrameMs_ = now;
    if (!r.keepsFrames() && now - movingSinceMs_ >= kKeepFramesAfterMs) r.setKeepFrames(true);
    if (onFrame_) onFrame_();
    // Moved out first, so a callback that calls callAfterNextFrame() queues for the next frame
    // instead of changing the list being walked. The clear() makes the moved-from vector reliably
    // empty.
    auto after = std::move(afterFrame_);
    afterFrame_.clear();
    for (auto& fn : after) fn();
}

void FrameLoop::callAfterNextFrame(std::function<void()> fn) {
    afterFrame_.push_back(std::move(fn));
    forceFrame_ = true;
}

void FrameLoop::requestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
    forceFrame_ = true;
}

bool FrameLoop::runOnce(double maxWaitMs) {
    if (quit_) return false;
    // How long to sleep: not at all when a frame is due, else until the next timer or tween is due.
    double waitMs = maxWaitMs;
    const bool moving = clock_.animating();
    if (wantsFrame() || moving) {
        // Sleeps for what is left of the current frame: 5 ms after the last one began, that is
        // about 11.7 ms.
        waitMs = std::max(0.0, frameBeganMs_ + kFrameMs - realMs());
    } else if (auto next = clock_.nextEventTime()) {
        waitMs = std::clamp(*next - clock_.now(), 0.0, maxWaitMs);
    }
    SDL_Event e;
    // Rounded up, so a wait of 0.4 ms sleeps 1 ms instead of spinning; only zero polls without
    // sleeping.
    const int timeout = static_cast<int>(std::ceil(waitMs));
    if (timeout > 0 ? SDL_WaitEventTimeout(&e, timeout) != 0 : SDL_PollEvent(&e) != 0) {
        handleEvent(e);
        while (!quit_ && SDL_PollEvent(&e) != 0) handleEvent(e);
    }
    // Steps after the whole queue is handled, so input reaches the stage before the timers that
    // came due during the wait.
    advanceClock();
    if (quit_) return false;
    // The wait is in whole milliseconds, so a frame may start up to 1 ms early instead of going
    // round again. If it is still too soon, the request stays and the next call sleeps for the
    // rest.
    if (wantsFrame() && realMs() - frameBeganMs_ >= kFrameMs - 1.0) drawFrame(false);
    Renderer& r = window_.renderer();
    // Checked on each pass, whether or not a frame was drawn, since at rest no frame would come
    // along to do it.
    if (r.keepsFrames() && realMs() - lastFrameMs_ > kDropFramesAfterMs) r.setKeepFrames(false);
    return !quit_;
}

void FrameLoop::run() {
    while (runOnce()) {
    }
}

}  // namespace vesk::platform
