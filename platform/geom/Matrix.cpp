/*
 * Builds and combines 2D affine transforms out of line. isInvertible() and inverted() apply the
 * same determinant test, so they agree on what counts as singular.
 */
#include "platform/geom/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::platform {

Matrix Matrix::rotation(double radians) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// Order matters: scaling(2, 2).concat(translation(10, 0)) takes (1, 0) to (12, 0), while the
// reverse order gives (22, 0).
Matrix Matrix::concat(const Matrix& m) const {
    return {a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
            c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

bool Matrix::isInvertible() const {
    const double det = determinant();
    // NaN or overflowing entries fail the finite check; a tiny but nonzero determinant still
    // passes.
    return std::isfinite(det) && det != 0.0;
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (!std::isfinite(det) || det == 0.0) return {0, 0, 0, 0, -tx, -ty};
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are needed, since a turn can make any of them the extreme: (0, 0, 2, 1)
    // turned a quarter becomes about (-1, 0, 1, 2).
    const Point p[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y), transformPoint(r.x, r.bottom()),
                        transformPoint(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rt = std::max(rt, q.x);
        bt = std::max(bt, q.y);
    }
    return {l, t, rt - l, bt - t};
}

}  // namespace vesk::platform
