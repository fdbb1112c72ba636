#pragma once

#include <string>

namespace vesk::foundation {

// Seconds as a clock text.
class TimeDateFormater {
public:
    // "H:MM:SS" with at least two digits each; hours are not wrapped (100 hours give "100:00:00").
    static std::string secondsToTime(unsigned int seconds);
    // The value's digits, with a "0" in front below 10.
    static std::string addZeroToDate(unsigned int value);
};

}  // namespace vesk::foundation
