/*
 * Turns a double into short text that does not depend on the locale, settling NaN and both zeros
 * before std::to_chars.
 */
#include "screens/game/components/NumberText.hpp"

#include <charconv>
#include <cmath>

namespace vesk::screens::game {

std::string NumberText::shortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0.0) return "0";  // also for -0
    char buffer[64];
    // The shortest form of a double has at most 24 characters, so 64 suffice and the error code is
    // not read.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vesk::screens::game
