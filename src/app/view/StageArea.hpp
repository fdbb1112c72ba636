#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::app {

// The area in points by which the shell's views lay themselves out.
class StageArea {
public:
    StageArea() = delete;

    // The stage size of the app's metrics at the origin; while the metrics are unset (a view shown before start-up
    // measured the screen), the size of the stage the view is on, or an empty area off the stage.
    static platform::Rectangle of(platform::DisplayObject& view);
};

}  // namespace vesk::app
