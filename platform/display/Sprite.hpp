#pragma once

#include <optional>

#include "platform/display/DisplayObjectContainer.hpp"

namespace vesk::platform {

// The plain container of the app, with an optional clip rectangle in its own space.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;

    // Children are drawn, and hit, only inside this rectangle of the sprite's own space.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; changed(); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(Painter& painter) override;

private:
    std::optional<Rectangle> clipRect_;
};

}  // namespace vesk::platform
