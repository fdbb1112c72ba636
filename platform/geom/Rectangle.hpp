#pragma once

#include "platform/geom/Point.hpp"

namespace vesk::platform {

// An axis-aligned rectangle: top-left corner and size, in points.
struct Rectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    // Spelled out so that Rectangle(x, y, w, h) also builds where parenthesised aggregate initialisation is missing
    // (clang before 16).
    constexpr Rectangle(double px = 0.0, double py = 0.0, double w = 0.0, double h = 0.0)
        : x(px), y(py), width(w), height(h) {}

    // The sides' positions.
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // True when the rectangle covers no area.
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }

    // True when the point lies inside; the left and top edges count as inside, the right and bottom do not.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    // True when the two rectangles share some area.
    bool intersects(const Rectangle& o) const;
    // The shared area, or an empty rectangle at (0, 0) when there is none.
    Rectangle intersection(const Rectangle& o) const;
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle unite(const Rectangle& o) const;
    // Grows the rectangle to hold the point.
    void extendToContain(const Point& p);

    bool operator==(const Rectangle& o) const = default;
};

}  // namespace vesk::platform
