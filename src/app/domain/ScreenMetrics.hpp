#pragma once

#include <string>

#include "platform/geom/Rectangle.hpp"

namespace vesk::app {

// The scale factor, stage and viewport that a screen size gives; a pure computation the entry applies once.
class ScreenMetrics {
public:
    // Pixels per point.
    double scale = 1.0;
    // Stage in points at (0, 0), whole numbers.
    platform::Rectangle stageSize;
    // Area of the screen in pixels that the stage is drawn into.
    platform::Rectangle viewPort;
    // True when the screen was too small and the 480 x 320 stage was fitted into it.
    bool smallScreen = false;

    // Metrics for a screen of `width` x `height` pixels; `fullWidth` x `fullHeight` is the native stage's full
    // screen, into which a small screen's stage is fitted (pixel-perfect factors only when `pixelPerfect`).
    static ScreenMetrics fromScreen(double width, double height, double fullWidth, double fullHeight,
                                    bool pixelPerfect = false);
    // The same with the full screen equal to the given size (the desktop case).
    static ScreenMetrics fromScreen(double width, double height) { return fromScreen(width, height, width, height); }

    // The largest of 4, 3.5, ..., 1.5 that leaves at least 320 points of the height, else 1.
    static double heightFactor(double height);
    // The scale factor rounded up to a whole number (background and advertisement halves).
    static int roundedUpScale(double scale);
    // The scale factor as the texture folders write it: "1", "1.5", "2", ... "4".
    static std::string scaleName(double scale);

    // Writes scale, stageSize and viewPort into AppConstants.
    void apply() const;
};

}  // namespace vesk::app
