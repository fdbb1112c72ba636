#pragma once

#include <vector>

#include "platform/display/Painter.hpp"
#include "platform/display/RenderOp.hpp"

namespace vesk::platform {

// A painter that keeps what it is given as batches (merging neighbours that share texture, blend mode and clip),
// for drawing later: render textures record their drawing with it.
class RecordingPainter : public Painter {
public:
    explicit RecordingPainter(const Matrix& base = {}) : Painter(base) {}

    // The batches recorded so far, handed over.
    std::vector<RenderBatch> takeBatches() { return std::move(batches_); }

protected:
    void submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                const std::vector<std::uint16_t>& indices) override;
    void clipChanged(const std::optional<Rectangle>& clip) override { clip_ = clip; }

private:
    std::vector<RenderBatch> batches_;
    std::optional<Rectangle> clip_;
};

}  // namespace vesk::platform
