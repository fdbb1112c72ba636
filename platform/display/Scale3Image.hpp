#pragma once

#include <memory>

#include "platform/display/SliceImage.hpp"

namespace vesk::platform {

// A texture cut into three parts along one axis: the first part (firstRegionSize points of the texture) and the
// last keep their proportions, the middle part (secondRegionSize points) stretches. Across the axis the whole
// picture scales to the set size, and the end parts scale with it. Ends that do not fit shrink in proportion.
class Scale3Image : public SliceImage {
public:
    // The axis the picture is cut along.
    enum class Direction { Horizontal, Vertical };

    // Cuts the texture at firstRegionSize and firstRegionSize + secondRegionSize points along the direction.
    Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                Direction direction = Direction::Horizontal);

    // Draws the three parts at the set size.
    void render(Painter& painter) override;

private:
    // The size of the first part, in the texture's points.
    double first_;
    // The size of the stretching middle part, in the texture's points.
    double second_;
    // The axis the picture is cut along.
    Direction direction_;
};

}  // namespace vesk::platform
