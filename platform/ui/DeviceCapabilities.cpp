#include "platform/ui/DeviceCapabilities.hpp"

#include <cmath>

namespace vesk::platform {

double DeviceCapabilities::screenInches(double pixelWidth, double pixelHeight) {
    if (!(dpi > 0.0)) return 0.0;
    return std::hypot(pixelWidth, pixelHeight) / dpi;
}

bool DeviceCapabilities::isPhone(double pixelWidth, double pixelHeight) {
    // An unknown density gives no size: taken as a tablet, whose layout fits every screen.
    const double inches = screenInches(pixelWidth, pixelHeight);
    return inches > 0.0 && inches < tabletScreenMinimumInches;
}

}  // namespace vesk::platform
