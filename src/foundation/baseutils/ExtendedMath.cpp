#include "foundation/baseutils/ExtendedMath.hpp"

#include <algorithm>

#include "platform/core/Random.hpp"

namespace vesk::foundation {

double ExtendedMath::clamp(double value, double min, double max) { return std::max(min, std::min(max, value)); }

int ExtendedMath::randomInRange(int max, int min) {
    if (max < min) std::swap(max, min);
    // Inclusive of both bounds, so that a candidate list's random pick gives every entry the same chance.
    const long long span = static_cast<long long>(max) - min + 1;
    if (span > 0x7fffffffLL) return min + static_cast<int>(platform::Random::main().next() * static_cast<double>(span));
    return min + platform::Random::main().below(static_cast<int>(span));
}

int ExtendedMath::getSign(double value) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}

}  // namespace vesk::foundation
