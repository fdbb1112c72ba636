/*
 * Collects end values by property name, then moves the target towards them as time is fed in
 * through advanceTime. The first step past the delay reads the start values; later steps blend
 * from those, not from the target's current state.
 */
#include "platform/display/Tween.hpp"

#include <algorithm>

namespace vesk::platform {

Tween::Tween(const std::shared_ptr<TweenTarget>& target, double seconds, const std::string& transition)
    : target_(target),
      rawTarget_(target.get()),
      totalTime_(std::max(0.0, seconds)),
      transition_(transition),
      curve_(Transitions::get(transition)) {}

Tween& Tween::animate(const std::string& name, double endValue) {
    // Naming a property again replaces its end value, so each name has one entry.
    for (auto& p : properties_) {
        if (p.name == name) {
            p.end = endValue;
            return *this;
        }
    }
    properties_.push_back({name, 0.0, endValue});
    return *this;
}

double Tween::remaining() const {
    if (complete_) return 0.0;
    return std::max(0.0, delay_ + totalTime_ - currentTime_);
}

void Tween::advanceTime(double seconds) {
    if (complete_) return;
    // The lock keeps the target alive through the setters and callbacks below.
    auto target = target_.lock();
    if (!target) {
        complete_ = true;  // nothing left to animate; dropped without its callback
        return;
    }
    currentTime_ += std::max(0.0, seconds);
    if (currentTime_ < delay_ - 1e-9) return;
    if (!started_) {
        started_ = true;
        // A property the target does not have starts at its end value, so its blend stays
        // constant.
        for (auto& p : properties_) p.start = target->tweenProperty(p.name).value_or(p.end);
    }
    // A step that crosses the delay keeps its surplus: a delay of 0.5 and a step of 0.75 give 0.25
    // elapsed.
    const double elapsed = currentTime_ - delay_;
    // Within a nanosecond of the end counts as the end, so a clock that jumps to the end time always completes it.
    const double ratio = elapsed >= totalTime_ - 1e-9 ? 1.0 : elapsed / totalTime_;
    const double eased = ratio >= 1.0 ? 1.0 : curve_(ratio);
    for (const auto& p : properties_) target->setTweenProperty(p.name, p.start + (p.end - p.start) * eased);
    if (onUpdate_) onUpdate_();
    if (ratio >= 1.0) {
        complete_ = true;
        if (onComplete_) {
            // Moved out before the call, so the callback can set a new one without destroying the
            // function that is running.
            auto fn = std::move(onComplete_);
            onComplete_ = nullptr;
            fn();
        }
    }
}

}  // namespace vesk::platform
