#pragma once

#include <array>
#include <cstdint>

#include "platform/display/Painter.hpp"

namespace vesk::platform {

// Draws a texture cut by three columns and three rows: xs/ys are the edges in the object's space,
// us/vs the matching texture coordinates (0..1). Cells of no size are skipped.
void drawSliceGrid(Painter& painter, const Texture* texture, const std::array<double, 4>& xs,
                   const std::array<double, 4>& ys, const std::array<double, 4>& us, const std::array<double, 4>& vs,
                   std::uint32_t color);

}  // namespace vesk::platform
