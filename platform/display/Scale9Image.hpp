#pragma once

#include "platform/display/SliceImage.hpp"

namespace vesk::platform {

// A texture cut into nine parts by a grid rectangle (in the texture's points): set to any size, the corners keep
// their size, the edges stretch along one axis and the centre along both. When the size is smaller than the two
// corners together, the corners shrink in proportion.
class Scale9Image : public SliceImage {
public:
    // Cuts the texture along the grid rectangle's sides.
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid);

    // The grid rectangle, in the texture's points.
    const Rectangle& grid() const { return grid_; }

    // Draws the nine parts at the set size.
    void render(Painter& painter) override;

private:
    // The grid rectangle, in the texture's points.
    Rectangle grid_;
};

}  // namespace vesk::platform
