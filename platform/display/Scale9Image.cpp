/*
 * Finds the cut positions on each axis, on the picture through edges() and on the texture as
 * fractions, and draws the nine cells.
 */
#include "platform/display/Scale9Image.hpp"

#include <algorithm>

namespace vesk::platform {

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : SliceImage(std::move(texture)), grid_(grid) {}

void Scale9Image::render(Painter& painter) {
    if (!drawable()) return;
    const double tw = texture_->width();
    const double th = texture_->height();
    const double left = grid_.x;
    const double right = tw - grid_.right();
    const double top = grid_.y;
    const double bottom = th - grid_.bottom();
    const auto xs = edges(width_, tw, left, right);
    const auto ys = edges(height_, th, top, bottom);
    // Limited to the texture, as edges() limits the corners; a 30-point texture with a grid from
    // 10 to 20 gives 0, 1/3, 2/3, 1.
    const double gl = std::clamp(left, 0.0, tw), gr = std::clamp(grid_.right(), gl, tw);
    const double gt = std::clamp(top, 0.0, th), gb = std::clamp(grid_.bottom(), gt, th);
    drawCells(painter, xs, ys, {0.0, gl / tw, gr / tw, 1.0}, {0.0, gt / th, gb / th, 1.0});
}

}  // namespace vesk::platform
