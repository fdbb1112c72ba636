#pragma once

#include <functional>

#include "platform/core/Clock.hpp"

namespace vesk::platform {

// The runtime's repeating timer: once started, its first tick comes one period later, then one every period.
// A timer that falls behind (a long frame, a jump of the clock) ticks once for each period that passed.
class Timer {
public:
    // A stopped timer ticking every `periodMs` of the clock once started.
    explicit Timer(double periodMs, Clock& clock = Clock::main());
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Called on every tick; the timer may be stopped, reset or restarted from inside it.
    void setOnTick(std::function<void()> fn) { onTick_ = std::move(fn); }

    // Starts ticking (the first tick one period later) and stops; stopping keeps the count.
    void start();
    void stop();
    // Sets the tick count to 0 and stops the timer.
    void reset();

    // Whether it ticks, the ticks so far, and the period (a change spaces the ticks after the one already due).
    bool running() const { return task_ != 0; }
    int currentCount() const { return count_; }
    double period() const { return periodMs_; }
    void setPeriod(double periodMs) { periodMs_ = periodMs; }

private:
    void schedule(double dueMs);
    void tick(double dueMs);

    Clock& clock_;
    double periodMs_;
    int count_ = 0;
    Clock::TaskId task_ = 0;
    std::function<void()> onTick_;
};

}  // namespace vesk::platform
