#pragma once

#include <vector>

#include "foundation/baseutils/IDrawSurface.hpp"

namespace vesk::foundation {

// Rectangle paths; the caller sets fill and line styles before and ends the fill after.
class Draw {
public:
    static void drawRect(IDrawSurface& surface, int width, int height, int startX = 0, int startY = 0);
    // Corner radii top-left, top-right, bottom-right, bottom-left; a shorter list repeats its last entry.
    static void drawRoundedRect(IDrawSurface& surface, int width, int height, const std::vector<double>& cornerRadius,
                                int startX = 0, int startY = 0);
    // The four radii that drawRoundedRect uses, whole and limited to half the shorter side.
    static std::vector<int> cornerRadii(int width, int height, const std::vector<double>& cornerRadius);
};

}  // namespace vesk::foundation
