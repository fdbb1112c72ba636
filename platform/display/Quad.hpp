#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.hpp"

namespace vesk::platform {

// A solid rectangle of one colour, from (0, 0) to (width, height) of its own space.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xffffff);

    // Colour as 0xRRGGBB; for an image, the tint its texture is multiplied by.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { if (c != color_) { color_ = c; changed(); } }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

protected:
    // The unscaled size of the rectangle.
    double quadWidth() const { return width_; }
    double quadHeight() const { return height_; }
    void setQuadSize(double w, double h);

private:
    double width_;
    double height_;
    std::uint32_t color_;
};

}  // namespace vesk::platform
