#pragma once

#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    // Matrices that change nothing, move, scale, or turn (radians, clockwise on screen).
    static Matrix identity() { return {}; }
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    // The transform that undoes this one; a singular matrix gives a transform that maps everything to the origin
    // of its translation, never infinities.
    Matrix inverted() const;
    bool isInvertible() const;
    double determinant() const { return a * d - b * c; }

    // Where the matrix takes a point.
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transformPoint(double x, double y) const { return transformPoint(Point{x, y}); }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix& o) const = default;
};

}  // namespace vesk::platform
