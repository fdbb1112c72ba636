#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// A texture cut into nine parts by a grid rectangle (in the texture's points): set to any size, the corners keep
// their size, the edges stretch along one axis and the centre along both. When the size is smaller than the two
// corners together, the corners shrink in proportion.
class Scale9Image : public DisplayObject {
public:
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid);

    // Setting the size resizes the picture; it does not scale the object.
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h) { setWidth(w); setHeight(h); }
    // The size in the object's own space.
    double imageWidth() const { return width_; }
    double imageHeight() const { return height_; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rectangle& grid() const { return grid_; }
    // Tint as 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c & 0xffffff; changed(); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

    // The x edges of the three columns in the object's space for a width (exposed for layout checks).
    static std::array<double, 4> edges(double size, double textureSize, double first, double last);

private:
    std::shared_ptr<Texture> texture_;
    Rectangle grid_;
    double width_;
    double height_;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace vesk::platform
