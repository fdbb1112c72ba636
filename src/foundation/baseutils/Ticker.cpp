/*
 * Turns timer ticks into signal events that carry the running count. State and timer are changed
 * before each dispatch, so a listener already sees the new values; pause and resume send nothing.
 */
#include "foundation/baseutils/Ticker.hpp"

#include <limits>

#include "foundation/baseutils/TimeEvent.hpp"

namespace vesk::foundation {

Ticker::Ticker(unsigned int timerSpeed)
    : timer_(timerSpeed),
      timerSpeed_(timerSpeed),
      dispatcher_(std::make_shared<platform::Signal>()),
      currentCount_(std::numeric_limits<double>::quiet_NaN()) {
    // The callback keeps a bare this, so the ticker must stay at its address while the timer can
    // tick.
    timer_.setOnTick([this] { onTick(); });
}

void Ticker::restart() {
    timer_.stop();
    timer_.reset();
    timer_.start();
    dispatcher_->dispatch(TimeEvent::RESTART, this, 0);
}

void Ticker::stop() {
    currentCount_ = 0;
    ticking_ = false;
    timer_.stop();
    dispatcher_->dispatch(TimeEvent::STOP, this, 0);
}

void Ticker::start() {
    ticking_ = true;
    paused_ = false;
    timer_.reset();
    timer_.start();
    dispatcher_->dispatch(TimeEvent::START, this, 0);
}

void Ticker::pause() {
    if (!ticking_) return;
    ticking_ = false;
    paused_ = true;
    timer_.stop();
}

void Ticker::resume() {
    if (!paused_) return;
    paused_ = false;
    ticking_ = true;
    // No reset here, unlike start: paused after tick 3, the next tick reports 4.
    timer_.start();
}

void Ticker::destroy() { stop(); }

void Ticker::onTick() {
    currentCount_ = timer_.currentCount();
    dispatcher_->dispatch(TimeEvent::UPDATE, this, timer_.currentCount());
}

}  // namespace vesk::foundation
