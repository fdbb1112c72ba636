/*
 * Turns linear progress from 0 to 1 into eased progress; the named curves all start at 0 and end
 * at 1.
 */
#include "platform/display/Transitions.hpp"

namespace vesk::platform {

namespace {
double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
    const double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}
// Joins two half-size cubics at 0.5: 0.25 gives 0.0625 and 0.75 gives 0.9375.
double easeInOut(double r) { return r < 0.5 ? 0.5 * easeIn(r * 2.0) : 0.5 * easeOut(r * 2.0 - 1.0) + 0.5; }
// Overshoots before settling: 0.5 already gives about 1.088.
double easeOutBack(double r) {
    const double s = 1.70158;
    const double inv = r - 1.0;
    return inv * inv * ((s + 1.0) * inv + s) + 1.0;
}
}  // namespace

Transitions::Curve Transitions::get(const std::string& name) {
    if (name == EASE_IN) return easeIn;
    if (name == EASE_OUT) return easeOut;
    if (name == EASE_IN_OUT) return easeInOut;
    if (name == EASE_OUT_BACK) return easeOutBack;
    return [](double r) { return r; };
}

}  // namespace vesk::platform
