#include "platform/display/Scale3Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Scale9Image.hpp"
#include "platform/display/SliceGrid.hpp"

namespace vesk::platform {

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                         Direction direction)
    : texture_(std::move(texture)), first_(std::max(0.0, firstRegionSize)), second_(std::max(0.0, secondRegionSize)),
      direction_(direction) {
    width_ = texture_ ? texture_->width() : 0.0;
    height_ = texture_ ? texture_->height() : 0.0;
}

void Scale3Image::setWidth(double w) {
    if (!std::isfinite(w)) return;
    const double s = std::abs(scaleX()) > 0.0 ? std::abs(scaleX()) : 1.0;
    width_ = std::max(0.0, w / s);
    changed();
}

void Scale3Image::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double s = std::abs(scaleY()) > 0.0 ? std::abs(scaleY()) : 1.0;
    height_ = std::max(0.0, h / s);
    changed();
}

Rectangle Scale3Image::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0.0, 0.0, width_, height_});
}

void Scale3Image::render(Painter& painter) {
    if (!texture_ || width_ <= 0.0 || height_ <= 0.0) return;
    const double tw = texture_->width();
    const double th = texture_->height();
    if (tw <= 0.0 || th <= 0.0) return;
    const bool horizontal = direction_ == Direction::Horizontal;
    const double along = horizontal ? tw : th;
    const double first = std::min(first_, along);
    const double second = std::min(second_, along - first);
    const double last = along - first - second;
    // The ends scale with the size across the axis.
    const double across = horizontal ? height_ / th : width_ / tw;
    const auto cuts = Scale9Image::edges(horizontal ? width_ : height_, along * across, first * across, last * across);
    const std::array<double, 4> tex{0.0, first / along, (first + second) / along, 1.0};
    const std::array<double, 4> whole{0.0, 0.0, 0.0, 1.0};
    if (horizontal) {
        drawSliceGrid(painter, texture_.get(), cuts, {0.0, 0.0, 0.0, height_}, tex, whole, color_);
    } else {
        drawSliceGrid(painter, texture_.get(), {0.0, 0.0, 0.0, width_}, cuts, whole, tex, color_);
    }
}

}  // namespace vesk::platform
