/*
 * Works out where the two cuts fall on the texture and on the picture, then draws three cells
 * through the nine-cell drawing of its base class. A vertical picture swaps the roles of columns
 * and rows.
 */
#include "platform/display/Scale3Image.hpp"

#include <algorithm>

namespace vesk::platform {

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                         Direction direction)
    : SliceImage(std::move(texture)), first_(std::max(0.0, firstRegionSize)),
      second_(std::max(0.0, secondRegionSize)), direction_(direction) {}

void Scale3Image::render(Painter& painter) {
    if (!drawable()) return;
    const double tw = texture_->width();
    const double th = texture_->height();
    const bool horizontal = direction_ == Direction::Horizontal;
    const double along = horizontal ? tw : th;
    const double first = std::min(first_, along);
    const double second = std::min(second_, along - first);
    const double last = along - first - second;
    // The ends scale with the size across the axis.
    const double across = horizontal ? height_ / th : width_ / tw;
    // A 30 x 10 texture cut 10/10/10 and drawn at 100 x 20 has across = 2 and cuts at 0, 20, 80,
    // 100.
    const auto cuts = edges(horizontal ? width_ : height_, along * across, first * across, last * across);
    const std::array<double, 4> tex{0.0, first / along, (first + second) / along, 1.0};
    // The zeros pair with empty cells across the axis, which are skipped; the third cell covers
    // the full size.
    const std::array<double, 4> whole{0.0, 0.0, 0.0, 1.0};
    if (horizontal) {
        drawCells(painter, cuts, {0.0, 0.0, 0.0, height_}, tex, whole);
    } else {
        drawCells(painter, {0.0, 0.0, 0.0, width_}, cuts, whole, tex);
    }
}

}  // namespace vesk::platform
