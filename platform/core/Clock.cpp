/*
 * Keeps tasks sorted with the next due at the back, and moves time forward from one event to the
 * next. Each round of advanceTo takes the earliest task or animator event, steps the animators to
 * that instant, then runs the tasks due by then. Callbacks may schedule, cancel or advance the
 * clock again, so shared state is updated before they are called.
 */
#include "platform/core/Clock.hpp"

#include <algorithm>

namespace vesk::platform {

Clock::TaskId Clock::callAt(double timeMs, std::function<void()> fn) {
    // The growing number breaks ties: of two tasks due at 10, number 2 goes in front of number 1,
    // so number 1 is taken off the back first.
    const Key key{timeMs, nextSeq_++};
    // Before the first task that is due earlier.
    const auto at = std::partition_point(tasks_.begin(), tasks_.end(), [&key](const Task& t) { return key < t.key; });
    tasks_.insert(at, Task{key, std::move(fn)});
    return key.seq;
}

void Clock::cancel(TaskId id) {
    const auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.key.seq == id; });
    if (it != tasks_.end()) tasks_.erase(it);
}

bool Clock::isPending(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.key.seq == id; });
}

std::optional<double> Clock::nextAnimatedEventTime() const {
    std::optional<double> next;
    if (!tasks_.empty()) next = std::max(tasks_.back().key.due, now_);
    for (auto* animator : animators_) {
        if (auto in = animator->nextEventIn()) {
            // Animators answer in seconds: at 500 ms, an answer of 0.25 gives 750. A negative
            // answer counts as now.
            const double at = now_ + std::max(0.0, *in) * 1000.0;
            if (!next || at < *next) next = at;
        }
    }
    return next;
}

bool Clock::animating() const {
    return std::any_of(animators_.begin(), animators_.end(), [](auto* a) { return a->animating(); });
}

void Clock::stepAnimators(double toTime) {
    const double dt = (toTime - now_) / 1000.0;
    now_ = toTime;
    if (animators_.empty()) return;
    // Stepping may register or remove animators. The copy keeps the loop valid, the lookup skips
    // one removed meanwhile, and one added waits for the next step.
    auto snapshot = animators_;
    for (auto* animator : snapshot) {
        if (std::find(animators_.begin(), animators_.end(), animator) != animators_.end()) {
            animator->advanceTime(dt);
        }
    }
}

void Clock::advanceTo(double target) {
    if (target < now_) target = now_;
    // Nested advances (a task that advances the clock) keep the outer horizon.
    const bool outer = !advancing_;
    if (outer) {
        advancing_ = true;
        target_ = target;
    }
    struct Done {
        Clock& c;
        bool outer;
        ~Done() {
            if (outer) c.advancing_ = false;
        }
    } done{*this, outer};
    // Events due at the same instant may schedule more events at that instant; a bounded number of
    // rounds per instant keeps a task that reschedules itself at once from hanging the loop.
    int roundsAtInstant = 0;
    double lastInstant = -1.0;
    while (true) {
        const auto next = nextEventTime();
        if (!next || *next > target) break;
        const double at = *next;
        if (at == lastInstant) {
            if (++roundsAtInstant > 100000) break;
        } else {
            lastInstant = at;
            roundsAtInstant = 0;
        }
        if (animators_.empty()) {
            now_ = at;
        } else {
            stepAnimators(at);
        }
        while (!tasks_.empty() && tasks_.back().key.due <= now_) {
            // Taken out before the call, since the function may change the vector; its own id is
            // no longer pending while it runs.
            auto fn = std::move(tasks_.back().fn);
            tasks_.pop_back();
            fn();
        }
    }
    // A nested advance may already have gone past this target, and time must not run back.
    if (target > now_) stepAnimators(target);
}

void Clock::advance(double ms) { advanceTo(now_ + std::max(0.0, ms)); }

bool Clock::runNext() {
    auto next = nextEventTime();
    if (!next) return false;
    advanceTo(*next);
    return true;
}

void Clock::addAnimator(IAnimator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void Clock::removeAnimator(IAnimator* animator) { std::erase(animators_, animator); }

// The numbering goes on, so an id from before the reset never matches a later task.
void Clock::reset() {
    tasks_.clear();
    now_ = 0.0;
}

}  // namespace vesk::platform
