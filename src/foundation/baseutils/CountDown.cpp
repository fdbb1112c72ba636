/*
 * Counts down on a repeating timer and reports each step through a signal. start sets the count,
 * onTick lowers it, and the run ends by itself with STOP followed by COMPLETE.
 */
#include "foundation/baseutils/CountDown.hpp"

#include <limits>

#include "foundation/baseutils/TimeEvent.hpp"

namespace vesk::foundation {

CountDown::CountDown(int timerSpeed)
    : timer_(timerSpeed),
      timerSpeed_(timerSpeed),
      dispatcher_(std::make_shared<platform::Signal>()),
      currentCount_(std::numeric_limits<double>::quiet_NaN()) {
    timer_.setOnTick([this] { onTick(); });
}

void CountDown::send(const std::string& id, int data) {
    if (auto signal = dispatcher_) signal->dispatch(id, this, data);
}

// Keeps repeatTimes_, so only the timer begins anew and not the count.
void CountDown::restart() {
    if (destroyed_) return;
    timer_.stop();
    timer_.reset();
    timer_.start();
    send(TimeEvent::RESTART, 0);
}

void CountDown::stop() {
    currentCount_ = 0;
    ticking_ = false;
    timer_.stop();
    send(TimeEvent::STOP, 0);
}

void CountDown::start(int repeatTimes) {
    if (destroyed_) return;
    ticking_ = true;
    paused_ = false;
    repeatTimes_ = repeatTimes;
    timer_.reset();
    timer_.start();
    send(TimeEvent::START, 0);
}

void CountDown::pause() {
    if (!ticking_) return;
    ticking_ = false;
    paused_ = true;
    timer_.stop();
}

void CountDown::resume() {
    if (!paused_ || destroyed_) return;
    paused_ = false;
    ticking_ = true;
    timer_.start();
}

void CountDown::destroy() {
    if (destroyed_) return;
    // A listener may release the last outside reference while STOP is being sent, so the object
    // holds itself until the end.
    auto keep = sharedSelf();
    // Must come before the signal is dropped, or the listeners would miss STOP.
    stop();
    destroyed_ = true;
    timer_.reset();
    timer_.setOnTick(nullptr);
    if (dispatcher_) {
        dispatcher_->removeAll();
        dispatcher_.reset();
    }
}

void CountDown::setRepeatTimes(int value) {
    repeatTimes_ = value;
    if (ticking_) send(TimeEvent::UPDATE, value);
}

void CountDown::onTick() {
    auto keep = sharedSelf();
    currentCount_ = repeatTimes_;
    const int current = repeatTimes_;
    // Lowered before the update goes out, so a count that a listener sets is kept whole. After
    // start(2) the ticks send 2, 1 and 0, and the fourth completes.
    --repeatTimes_;
    if (current >= 0) {
        send(TimeEvent::UPDATE, current);
    } else {
        stop();
        send(TimeEvent::COMPLETE, 0);
    }
}

}  // namespace vesk::foundation
