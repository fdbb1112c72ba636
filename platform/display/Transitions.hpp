#pragma once

#include <functional>
#include <string>

namespace vesk::platform {

// Easing curves by name: "linear", "easeIn", "easeOut", "easeInOut", "easeOutBack".
// An unknown name gives linear.
class Transitions {
public:
    using Curve = std::function<double(double)>;
    static Curve get(const std::string& name);

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
};

}  // namespace vesk::platform
