/*
 * Holds a solid rectangle's size and colour, measures it in another object's space and hands it to
 * the painter untextured.
 */
#include "platform/display/Quad.hpp"

#include <algorithm>

#include "platform/display/Painter.hpp"

namespace vesk::platform {

// With 0.0 as its first argument, std::max turns negative sizes and NaN into 0.
Quad::Quad(double width, double height, std::uint32_t color)
    : width_(std::max(0.0, width)), height_(std::max(0.0, height)), color_(color & 0xffffff) {}

void Quad::setQuadSize(double w, double h) {
    width_ = std::max(0.0, w);
    height_ = std::max(0.0, h);
    changed();
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0.0, 0.0, width_, height_});
}

void Quad::render(Painter& painter) { painter.drawRect(nullptr, {0.0, 0.0, width_, height_}, color_, 1.0f); }

}  // namespace vesk::platform
