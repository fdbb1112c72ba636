#pragma once

namespace vesk::platform {

// The phone test and the screen density: a screen whose diagonal is shorter than tabletScreenMinimumInches is a
// phone. The native layer sets the density and the screen's size in pixels at start-up.
class DeviceCapabilities {
public:
    // Pixels per inch of the screen (SDL's display DPI on the desktop stand-in).
    static inline double dpi = 160.0;
    // The full screen's size in pixels.
    static inline double screenPixelWidth = 1280.0;
    static inline double screenPixelHeight = 720.0;
    // The least diagonal of a tablet, in inches.
    static inline double tabletScreenMinimumInches = 5.0;

    // The diagonal in inches of a screen of that many pixels at `dpi`; 0 for a density that is not positive.
    static double screenInches(double pixelWidth, double pixelHeight);
    // True for a screen (in pixels) smaller than a tablet.
    static bool isPhone(double pixelWidth, double pixelHeight);
    // The phone test on the screen the native layer reported.
    static bool isPhone() { return isPhone(screenPixelWidth, screenPixelHeight); }
};

}  // namespace vesk::platform
