/*
 * Builds one mesh of 16 shared vertices, indexes two triangles for each cell that has a size, and
 * draws it in a single call.
 */
#include "platform/display/SliceGrid.hpp"

#include <vector>

namespace vesk::platform {

void drawSliceGrid(Painter& painter, const Texture* texture, const std::array<double, 4>& xs,
                   const std::array<double, 4>& ys, const std::array<double, 4>& us, const std::array<double, 4>& vs,
                   std::uint32_t color) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(16);
    // Stored row by row, so the vertex at row r, column c has index r * 4 + c, which the triangles
    // below rely on.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            vertices.push_back({static_cast<float>(xs[c]), static_cast<float>(ys[r]), static_cast<float>(us[c]),
                                static_cast<float>(vs[r]), color, 1.0f});
        }
    }
    std::vector<std::uint16_t> indices;
    indices.reserve(54);
    for (int r = 0; r < 3; ++r) {
        if (ys[r + 1] - ys[r] <= 0.0) continue;
        for (int c = 0; c < 3; ++c) {
            if (xs[c + 1] - xs[c] <= 0.0) continue;
            // Row 1, column 2 gives corners 6, 7, 10 and 11.
            const auto tl = static_cast<std::uint16_t>(r * 4 + c);
            const auto tr = static_cast<std::uint16_t>(tl + 1);
            const auto bl = static_cast<std::uint16_t>(tl + 4);
            const auto br = static_cast<std::uint16_t>(tl + 5);
            indices.insert(indices.end(), {tl, tr, bl, tr, br, bl});
        }
    }
    painter.drawTriangles(texture, vertices, indices);
}

}  // namespace vesk::platform
