#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/display/EventDispatcher.hpp"

namespace vesk::platform {

class DisplayObject;

// What a container tells its layout about the room it has.
struct ViewPortBounds {
    std::optional<double> explicitWidth;   // set width of the view port, or measured
    std::optional<double> explicitHeight;  // set height of the view port, or measured
    double minWidth = 0.0;                 // least measured width
    double minHeight = 0.0;                // least measured height
    double maxWidth = std::numeric_limits<double>::infinity();   // largest measured width
    double maxHeight = std::numeric_limits<double>::infinity();  // largest measured height
};

// What a layout pass found: the size of the laid-out content and of the view port.
struct LayoutBoundsResult {
    double contentWidth = 0.0;    // extent of the items including padding
    double contentHeight = 0.0;   // extent of the items including padding
    double viewPortWidth = 0.0;   // width the container takes
    double viewPortHeight = 0.0;  // height the container takes
};

// Places a container's items; a pure pass over measured items. Raises "change" when a setting changes,
// so that its containers lay out again.
class ILayout : public EventDispatcher {
public:
    // Measures the items (controls are validated first) and positions them within the bounds.
    virtual LayoutBoundsResult layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds) = 0;
};

}  // namespace vesk::platform
