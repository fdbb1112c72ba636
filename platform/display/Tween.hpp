#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Transitions.hpp"
#include "platform/display/TweenTarget.hpp"

namespace vesk::platform {

// Animates named numeric properties of one target from the values they have when it begins to move
// (after its delay) to end values, over a time in seconds, along a named transition.
class Tween {
public:
    // Animates properties of `target` over `seconds` along a transition (held weakly: a dead target ends it).
    Tween(const std::shared_ptr<TweenTarget>& target, double seconds, const std::string& transition = Transitions::LINEAR);

    // Animates the property `name` to `endValue`.
    Tween& animate(const std::string& name, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }
    Tween& scaleTo(double scale) { return animate("scaleX", scale).animate("scaleY", scale); }

    // Seconds to wait before the tween starts to move.
    void setDelay(double seconds) { delay_ = seconds; }
    double delay() const { return delay_; }
    void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }

    // Moves on by `seconds`; at the end sets the end values and calls the completion callback once.
    void advanceTime(double seconds);

    // The target as given, the share of the run done, and the times in seconds.
    TweenTarget* target() const { return rawTarget_; }
    bool targetAlive() const { return !target_.expired(); }
    bool isComplete() const { return complete_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    // Seconds until the tween ends.
    double remaining() const;
    const std::string& transition() const { return transition_; }

private:
    struct Property {
        std::string name;
        double start = 0.0;
        double end = 0.0;
    };

    std::weak_ptr<TweenTarget> target_;
    TweenTarget* rawTarget_;
    double totalTime_;
    double currentTime_ = 0.0;
    double delay_ = 0.0;
    bool started_ = false;
    bool complete_ = false;
    std::string transition_;
    Transitions::Curve curve_;
    std::vector<Property> properties_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

}  // namespace vesk::platform
