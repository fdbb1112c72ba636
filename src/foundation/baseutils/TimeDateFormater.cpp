#include "foundation/baseutils/TimeDateFormater.hpp"

namespace vesk::foundation {

std::string TimeDateFormater::addZeroToDate(unsigned int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string TimeDateFormater::secondsToTime(unsigned int seconds) {
    return addZeroToDate(seconds / 3600) + ":" + addZeroToDate(seconds % 3600 / 60) + ":" + addZeroToDate(seconds % 60);
}

}  // namespace vesk::foundation
