/*
 * Traces closed rectangle outlines on a surface, going from the top-left along the top, right,
 * bottom and left sides. Sizes below 1 add nothing to the path. The rounded form first passes its
 * radii through cornerRadii, so the two curves on one side can meet but not overlap.
 */
#include "foundation/baseutils/Draw.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::foundation {

void Draw::drawRect(IDrawSurface& s, int width, int height, int startX, int startY) {
    if (width < 1 || height < 1) return;
    s.moveTo(startX, startY);
    s.lineTo(startX + width, startY);
    s.lineTo(startX + width, startY + height);
    s.lineTo(startX, startY + height);
    s.lineTo(startX, startY);
}

std::vector<int> Draw::cornerRadii(int width, int height, const std::vector<double>& cornerRadius) {
    std::vector<int> radii(4, 0);
    // Integer division rounds down: a 10 by 7 rectangle gives 3. The clamp below needs this limit
    // to be at least 0.
    const int limit = std::min(width, height) / 2;
    for (std::size_t k = 0; k < 4 && !cornerRadius.empty(); ++k) {
        const double r = k < cornerRadius.size() ? cornerRadius[k] : cornerRadius.back();
        // NaN and infinity become 0 before the cast to int; 2.9 becomes 2.
        const double whole = std::isfinite(r) ? std::trunc(r) : 0.0;
        radii[k] = static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(limit)));
    }
    return radii;
}

void Draw::drawRoundedRect(IDrawSurface& s, int width, int height, const std::vector<double>& cornerRadius, int startX,
                           int startY) {
    if (width < 1 || height < 1) return;
    const auto r = cornerRadii(width, height, cornerRadius);
    const double x = startX, y = startY, right = startX + width, bottom = startY + height;
    // Starts below the corner, since the corner point itself serves only as the curve's control
    // point.
    s.moveTo(x, y + r[0]);
    s.curveTo(x, y, x + r[0], y);
    s.lineTo(right - r[1], y);
    s.curveTo(right, y, right, y + r[1]);
    s.lineTo(right, bottom - r[2]);
    s.curveTo(right, bottom, right - r[2], bottom);
    s.lineTo(x + r[3], bottom);
    s.curveTo(x, bottom, x, bottom - r[3]);
    s.lineTo(x, y + r[0]);
}

}  // namespace vesk::foundation
