#pragma once

#include <optional>
#include <string>

namespace vesk::platform {

// An object whose numeric properties a tween can animate by name ("x", "alpha", ...).
class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    // The value of a named property, or nothing when there is no such property.
    virtual std::optional<double> tweenProperty(const std::string& name) const = 0;
    // Sets a named property; false when there is no such property.
    virtual bool setTweenProperty(const std::string& name, double value) = 0;
};

}  // namespace vesk::platform
