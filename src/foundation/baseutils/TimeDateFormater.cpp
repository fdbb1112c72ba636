#include "foundation/baseutils/TimeDateFormater.hpp"

namespace vesk::foundation {

std::string TimeDateFormater::addZeroToDate(unsigned int value) {
    // Padded in place: GCC 12 warns falsely (-Wrestrict) on a text literal added to a temporary string.
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

std::string TimeDateFormater::secondsToTime(unsigned int seconds) {
    return addZeroToDate(seconds / 3600) + ":" + addZeroToDate(seconds % 3600 / 60) + ":" + addZeroToDate(seconds % 60);
}

}  // namespace vesk::foundation
