#pragma once

#include <cmath>

namespace vesk::platform {

// A position or offset in some coordinate space, in points.
struct Point {
    double x = 0.0;
    double y = 0.0;

    // Distance from the origin.
    double length() const { return std::hypot(x, y); }
    // Distance between two points.
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double f) const { return {x * f, y * f}; }
    bool operator==(const Point& o) const = default;
};

}  // namespace vesk::platform
