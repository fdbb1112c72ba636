#pragma once

#include <memory>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Timer.hpp"

namespace vesk::foundation {

// A repeating timer that reports each tick with the number of ticks since it was started (1, 2, 3, ...).
class Ticker : public platform::Object {
public:
    explicit Ticker(unsigned int timerSpeed = 1000);

    // Starts over: the count begins again from 1, one full period from now; "TimeEvent.RESTART".
    void restart();
    // Count 0, not ticking, timer stopped; "TimeEvent.STOP".
    void stop();
    // Ticking from count 1, one full period from now; "TimeEvent.START".
    void start();
    // While ticking: stops the timer and marks the ticker paused.
    void pause();
    // While paused: ticks on from the count it had, one full period from now.
    void resume();
    // Stops (so listeners still hear "TimeEvent.STOP"); the signal and its listeners stay.
    void destroy();

    const std::shared_ptr<platform::Signal>& dispatcher() const { return dispatcher_; }
    bool paused() const { return paused_; }
    bool ticking() const { return ticking_; }
    // The count last reported; NaN before the first tick.
    double currentCount() const { return currentCount_; }

private:
    void onTick();

    platform::Timer timer_;
    unsigned int timerSpeed_;
    std::shared_ptr<platform::Signal> dispatcher_;
    bool paused_ = false;
    bool ticking_ = false;
    double currentCount_;
};

}  // namespace vesk::foundation
