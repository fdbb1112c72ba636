#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.hpp"
#include "platform/display/Painter.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

class TextureSource;

// Triangles ready for the GPU: one texture source (null: solid colour), one blend mode, one clip, in the
// target's pixels.
struct RenderBatch {
    std::shared_ptr<TextureSource> texture;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rectangle> clip;
    std::vector<PaintVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// One step of drawing into a render texture, kept until the renderer carries it out: a clear to a colour,
// or a list of batches.
struct RenderOp {
    bool clear = false;
    std::uint32_t clearColor = 0;  // 0xRRGGBB
    float clearAlpha = 0.0f;
    std::vector<RenderBatch> batches;
};

}  // namespace vesk::platform
