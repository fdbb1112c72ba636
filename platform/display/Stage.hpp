#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.hpp"

namespace vesk::platform {

// The root of the drawn tree: a size in points and a background colour (its own transform stays the identity);
// a touch anywhere on it that hits nothing else hits the stage itself.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0x000000);

    // The stage's size in points.
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    // Changes the size and raises "resize" on the stage.
    void setStageSize(double width, double height);
    // Background colour as 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; changed(); }

    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;

private:
    double stageWidth_;
    double stageHeight_;
    std::uint32_t color_;
};

}  // namespace vesk::platform
