/*
 * Overlap, union and growth of rectangles, worked out on edge positions and then turned back into
 * corner and size.
 */
#include "platform/geom/Rectangle.hpp"

#include <algorithm>

namespace vesk::platform {

bool Rectangle::intersects(const Rectangle& o) const {
    // The comparisons are strict, so rectangles that only touch along an edge do not intersect.
    return !isEmpty() && !o.isEmpty() && o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    if (!intersects(o)) return {};
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    return {l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t};
}

Rectangle Rectangle::unite(const Rectangle& o) const {
    // Only a rectangle with neither width nor height is skipped; a 10 by 0 line still stretches
    // the result.
    if (o.width <= 0.0 && o.height <= 0.0) return *this;
    if (width <= 0.0 && height <= 0.0) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

void Rectangle::extendToContain(const Point& p) {
    const double l = std::min(x, p.x);
    const double t = std::min(y, p.y);
    // right() and bottom() read the old x and y, so those are written last. (10, 10, 5, 5)
    // extended to (4, 12) gets width 15 - 4 = 11.
    width = std::max(right(), p.x) - l;
    height = std::max(bottom(), p.y) - t;
    x = l;
    y = t;
}

}  // namespace vesk::platform
