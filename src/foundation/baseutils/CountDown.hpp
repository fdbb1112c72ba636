#pragma once

#include <memory>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Timer.hpp"

namespace vesk::foundation {

// A timer that counts a number down, one step a period, and then reports its completion:
// start(n) reports n, n - 1, ..., 0 on the first n + 1 ticks and completes on tick n + 2.
class CountDown : public platform::Object {
public:
    explicit CountDown(int timerSpeed = 1000);

    // Goes on from the remaining count, one full period from now; "TimeEvent.RESTART".
    void restart();
    // Count 0, not ticking, timer stopped, never completes; "TimeEvent.STOP".
    void stop();
    // Starts over from `repeatTimes`; "TimeEvent.START".
    void start(int repeatTimes);
    // While ticking: stops the timer and marks the count-down paused.
    void pause();
    // While paused: counts on from the remaining count, one full period from now.
    void resume();
    // Stops ("TimeEvent.STOP" reaches the listeners once more), then drops every listener and the signal.
    void destroy();

    // The remaining count.
    int repeatTimes() const { return repeatTimes_; }
    // Sets the remaining count; while ticking reports it as "TimeEvent.UPDATE".
    void setRepeatTimes(int value);

    // The signal; nothing once destroyed.
    const std::shared_ptr<platform::Signal>& dispatcher() const { return dispatcher_; }
    bool paused() const { return paused_; }
    bool ticking() const { return ticking_; }
    // The count last reported; NaN before the first tick.
    double currentCount() const { return currentCount_; }

private:
    void onTick();
    void send(const std::string& id, int data);

    platform::Timer timer_;
    int repeatTimes_ = 0;
    int timerSpeed_;
    std::shared_ptr<platform::Signal> dispatcher_;
    bool paused_ = false;
    bool ticking_ = false;
    bool destroyed_ = false;
    double currentCount_;
};

}  // namespace vesk::foundation
