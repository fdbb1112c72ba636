#pragma once

#include <optional>

#include "platform/geom/Rectangle.hpp"

namespace vesk::app {

// The app's global metrics and flags. The entry writes the variables once at start-up; everything else reads them.
class AppConstants {
public:
    AppConstants() = delete;

    // Smallest scale factor.
    static constexpr double MIN_SCALE = 1.0;
    // Largest scale factor.
    static constexpr double MAX_SCALE = 4.0;
    // Width in points of the smallest stage.
    static constexpr double STANDARD_WIDTH = 480.0;
    // Height in points of the smallest stage, and the least stage height a scale factor may leave.
    static constexpr double STANDARD_HEIGHT = 320.0;
    // Margin in points kept from the stage's edges.
    static constexpr double OUTER_MARGIN = 5.0;

    // The stage in points (0, 0, width, height); unset until start-up.
    static inline std::optional<platform::Rectangle> stageSize;
    // The screen area in pixels that the renderer draws the stage into; unset until start-up.
    static inline std::optional<platform::Rectangle> viewPort;
    // Pixels per point: 1, or 1.5 to 4 in steps of 0.5.
    static inline double scale = 1.0;
    // The device is a phone.
    static inline bool isPhone = false;
    // Compact layout across (equal to isPhone).
    static inline bool compactWidth = false;
    // Compact layout in height (equal to isPhone).
    static inline bool compactHeight = false;
    // The lite edition; this build sets it at start-up.
    static inline bool liteVersion = false;

    // Stage width in points, 0 while the stage is unset.
    static double stageWidth() { return stageSize ? stageSize->width : 0.0; }
    // Stage height in points, 0 while the stage is unset.
    static double stageHeight() { return stageSize ? stageSize->height : 0.0; }

    // Puts every variable back to its start value (tests and a second start in one process).
    static void reset();
};

}  // namespace vesk::app
