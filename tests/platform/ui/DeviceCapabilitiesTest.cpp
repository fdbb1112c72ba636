#include "platform/ui/DeviceCapabilities.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace vesk::platform;

TEST(DeviceCapabilities, PhoneTestByScreenDiagonal) {
    struct Case {
        double w, h, dpi;
        bool phone;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 441, true},   // 4.995 inches: just a phone
        {2560, 1440, 515, false},  // 5.70 inches
        {1280, 800, 216, false},   // a 7-inch tablet
        {800, 480, 240, true},     // 3.9 inches
        {1280, 720, 0, false},     // no density known: laid out as a tablet
    };
    const double oldDpi = DeviceCapabilities::dpi;
    for (const auto& c : cases) {
        DeviceCapabilities::dpi = c.dpi;
        EXPECT_EQ(DeviceCapabilities::isPhone(c.w, c.h), c.phone) << c.w << "x" << c.h << " at " << c.dpi;
    }
    DeviceCapabilities::dpi = oldDpi;
}
