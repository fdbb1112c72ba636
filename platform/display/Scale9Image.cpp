#include "platform/display/Scale9Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/SliceGrid.hpp"

namespace vesk::platform {

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : texture_(std::move(texture)), grid_(grid) {
    width_ = texture_ ? texture_->width() : 0.0;
    height_ = texture_ ? texture_->height() : 0.0;
}

void Scale9Image::setWidth(double w) {
    if (!std::isfinite(w)) return;
    // The size is in the parent's space: undo the object's own scale.
    const double s = std::abs(scaleX()) > 0.0 ? std::abs(scaleX()) : 1.0;
    width_ = std::max(0.0, w / s);
    changed();
}

void Scale9Image::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double s = std::abs(scaleY()) > 0.0 ? std::abs(scaleY()) : 1.0;
    height_ = std::max(0.0, h / s);
    changed();
}

Rectangle Scale9Image::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0.0, 0.0, width_, height_});
}

std::array<double, 4> Scale9Image::edges(double size, double textureSize, double first, double last) {
    first = std::clamp(first, 0.0, textureSize);
    last = std::clamp(last, 0.0, textureSize - first);
    const double caps = first + last;
    if (size < caps && caps > 0.0) {
        const double f = size / caps;
        return {0.0, first * f, first * f, size};
    }
    return {0.0, first, size - last, size};
}

void Scale9Image::render(Painter& painter) {
    if (!texture_ || width_ <= 0.0 || height_ <= 0.0) return;
    const double tw = texture_->width();
    const double th = texture_->height();
    if (tw <= 0.0 || th <= 0.0) return;
    const double left = grid_.x;
    const double right = tw - grid_.right();
    const double top = grid_.y;
    const double bottom = th - grid_.bottom();
    const auto xs = edges(width_, tw, left, right);
    const auto ys = edges(height_, th, top, bottom);
    const double gl = std::clamp(left, 0.0, tw), gr = std::clamp(grid_.right(), gl, tw);
    const double gt = std::clamp(top, 0.0, th), gb = std::clamp(grid_.bottom(), gt, th);
    drawSliceGrid(painter, texture_.get(), xs, ys, {0.0, gl / tw, gr / tw, 1.0}, {0.0, gt / th, gb / th, 1.0}, color_);
}

}  // namespace vesk::platform
