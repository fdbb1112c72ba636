#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// A texture cut into three parts along one axis: the first part (firstRegionSize points of the texture) and the
// last keep their proportions, the middle part (secondRegionSize points) stretches. Across the axis the whole
// picture scales to the set size, and the end parts scale with it. Ends that do not fit shrink in proportion.
class Scale3Image : public DisplayObject {
public:
    enum class Direction { Horizontal, Vertical };

    Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                Direction direction = Direction::Horizontal);

    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h) { setWidth(w); setHeight(h); }
    double imageWidth() const { return width_; }
    double imageHeight() const { return height_; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c & 0xffffff; changed(); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    double first_;
    double second_;
    Direction direction_;
    double width_;
    double height_;
    std::uint32_t color_ = 0xffffff;
};

}  // namespace vesk::platform
