#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// A texture drawn cut into slices at a size of its own, tinted: what Scale3Image and Scale9Image share. Setting
// the size resizes the picture; it does not scale the object.
class SliceImage : public DisplayObject {
public:
    // Sets the picture's width in the parent's space.
    void setWidth(double w) override;
    // Sets the picture's height in the parent's space.
    void setHeight(double h) override;
    // Sets both at once.
    void setSize(double w, double h) { setWidth(w); setHeight(h); }
    // The width in the object's own space.
    double imageWidth() const { return width_; }
    // The height in the object's own space.
    double imageHeight() const { return height_; }

    // The picture being cut.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Tint as 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    // Sets the tint (0xRRGGBB; white shows the picture as it is).
    void setColor(std::uint32_t c) { color_ = c & 0xffffff; changed(); }

    // The picture's rectangle in the target space.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

    // The edges of the three slices along one axis for a size: the end parts keep their size, the middle
    // stretches; ends that do not fit shrink in proportion (exposed for layout checks).
    static std::array<double, 4> edges(double size, double textureSize, double first, double last);

protected:
    // Starts at the texture's size in points.
    explicit SliceImage(std::shared_ptr<Texture> texture);

    // Whether there is anything to draw: a texture and a picture, both of some size.
    bool drawable() const;
    // Draws the texture cut by three columns and three rows: xs/ys are the edges in the object's space, us/vs the
    // matching texture coordinates (0..1). Cells of no size are skipped.
    void drawCells(Painter& painter, const std::array<double, 4>& xs, const std::array<double, 4>& ys,
                   const std::array<double, 4>& us, const std::array<double, 4>& vs) const;

    // The picture being cut.
    std::shared_ptr<Texture> texture_;
    // The size in the object's own space.
    double width_;
    double height_;
    // Tint as 0xRRGGBB.
    std::uint32_t color_ = 0xffffff;
};

}  // namespace vesk::platform
