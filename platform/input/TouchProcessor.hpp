#pragma once

#include <memory>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace vesk::platform {

// Turns pointer input in stage points into touches on the display tree: finds the target a touch begins on
// (hidden and untouchable objects are never hit), keeps that target for every later phase, counts taps that
// follow each other closely in time and space, and raises bubbling touch events on the targets.
class TouchProcessor {
public:
    // Turns raw pointer input into touch events on the stage, timing taps on the clock.
    explicit TouchProcessor(std::shared_ptr<Stage> stage, Clock& clock = Clock::main());

    // A finger `id` went down, moved or went up at stage point (x, y).
    void touchBegan(int id, double x, double y);
    void touchMoved(int id, double x, double y);
    void touchEnded(int id, double x, double y);
    // A pointer moves over the stage without touching it.
    void hover(int id, double x, double y);
    // The pointer left the window: the object under it hears a hover without target.
    void hoverEnded(int id);
    // Ends every touch where it is (the window lost focus).
    void cancelAll();

    // A tap that begins within this many seconds of the previous one's end ...
    double multitapTime() const { return multitapTime_; }
    void setMultitapTime(double seconds) { multitapTime_ = seconds; }
    // ... and within this many points of it continues its tap count.
    double multitapDistance() const { return multitapDistance_; }
    void setMultitapDistance(double points) { multitapDistance_ = points; }

    // The fingers down now, and the stage the touches go to.
    std::size_t numActiveTouches() const { return active_.size(); }
    const std::shared_ptr<Stage>& stage() const { return stage_; }

private:
    struct Tap {
        double x, y, time;
        int count;
    };

    std::shared_ptr<Touch> find(int id) const;
    DisplayObject* hitAt(double x, double y) const;
    double now() const { return clock_.now() / 1000.0; }
    void dispatch(const std::vector<std::shared_ptr<Touch>>& changed, DisplayObject* extraTarget = nullptr);

    std::shared_ptr<Stage> stage_;
    Clock& clock_;
    std::vector<std::shared_ptr<Touch>> active_;
    std::shared_ptr<Touch> hover_;
    std::vector<Tap> lastTaps_;
    double multitapTime_ = 0.3;
    double multitapDistance_ = 25.0;
};

}  // namespace vesk::platform
