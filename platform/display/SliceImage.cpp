/*
 * Keeps a picture size apart from the object's scale and draws the texture as a grid stretched to
 * that size. The setters store the size in the object's own space. A subclass's render() checks
 * drawable(), gets cut positions from edges() and passes them to drawCells().
 */
#include "platform/display/SliceImage.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/Painter.hpp"

namespace vesk::platform {

// texture_ is declared before the sizes and so is initialised first; they read it rather than the
// moved-from parameter.
SliceImage::SliceImage(std::shared_ptr<Texture> texture)
    : texture_(std::move(texture)), width_(texture_ ? texture_->width() : 0.0),
      height_(texture_ ? texture_->height() : 0.0) {}

// A width of 100 on an object scaled by 2 or -2 stores 50; a scale of 0 counts as 1 to avoid
// dividing by zero.
void SliceImage::setWidth(double w) {
    if (!std::isfinite(w)) return;
    // The size is in the parent's space: undo the object's own scale.
    const double s = std::abs(scaleX()) > 0.0 ? std::abs(scaleX()) : 1.0;
    width_ = std::max(0.0, w / s);
    changed();
}

void SliceImage::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double s = std::abs(scaleY()) > 0.0 ? std::abs(scaleY()) : 1.0;
    height_ = std::max(0.0, h / s);
    changed();
}

Rectangle SliceImage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0.0, 0.0, width_, height_});
}

std::array<double, 4> SliceImage::edges(double size, double textureSize, double first, double last) {
    first = std::clamp(first, 0.0, textureSize);
    // The first part has priority: the last gets at most what it leaves of the texture.
    last = std::clamp(last, 0.0, textureSize - first);
    const double caps = first + last;
    if (size < caps && caps > 0.0) {
        // Ends of 20 and 40 at size 30 give f = 0.5 and edges 0, 10, 10, 30, with no middle.
        const double f = size / caps;
        return {0.0, first * f, first * f, size};
    }
    return {0.0, first, size - last, size};
}

// Subclasses divide by the texture's sizes, so they must check this first.
bool SliceImage::drawable() const {
    return texture_ && width_ > 0.0 && height_ > 0.0 && texture_->width() > 0.0 && texture_->height() > 0.0;
}

void SliceImage::drawCells(Painter& painter, const std::array<double, 4>& xs, const std::array<double, 4>& ys,
                           const std::array<double, 4>& us, const std::array<double, 4>& vs) const {
    std::vector<MeshVertex> vertices;
    vertices.reserve(16);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            vertices.push_back({static_cast<float>(xs[c]), static_cast<float>(ys[r]), static_cast<float>(us[c]),
                                static_cast<float>(vs[r]), color_, 1.0f});
        }
    }
    std::vector<std::uint16_t> indices;
    indices.reserve(54);
    for (int r = 0; r < 3; ++r) {
        if (ys[r + 1] - ys[r] <= 0.0) continue;
        for (int c = 0; c < 3; ++c) {
            if (xs[c + 1] - xs[c] <= 0.0) continue;
            const auto tl = static_cast<std::uint16_t>(r * 4 + c);
            const auto tr = static_cast<std::uint16_t>(tl + 1);
            // Each row holds four vertices, so the one below is 4 further on.
            const auto bl = static_cast<std::uint16_t>(tl + 4);
            const auto br = static_cast<std::uint16_t>(tl + 5);
            indices.insert(indices.end(), {tl, tr, bl, tr, br, bl});
        }
    }
    painter.drawTriangles(texture_.get(), vertices, indices);
}

}  // namespace vesk::platform
