#include "platform/core/Timer.hpp"

#include <algorithm>

namespace vesk::platform {

Timer::Timer(double periodMs, Clock& clock) : clock_(clock), periodMs_(std::max(1.0, periodMs)) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running()) return;
    schedule(clock_.now() + periodMs_);
}

void Timer::stop() {
    if (task_ != 0) clock_.cancel(task_);
    task_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::schedule(double dueMs) {
    task_ = clock_.callAt(dueMs, [this, dueMs] { tick(dueMs); });
}

void Timer::tick(double dueMs) {
    task_ = 0;
    ++count_;
    // Schedule the next tick first, from the due time rather than from now, so the period does not drift;
    // the listener may then stop or restart the timer.
    schedule(dueMs + periodMs_);
    if (onTick_) {
        auto fn = onTick_;
        fn();
    }
}

}  // namespace vesk::platform
