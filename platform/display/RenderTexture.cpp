/*
 * Turns drawing calls into operations queued on the texture's source. A draw renders the object
 * through a temporary recording painter and queues its batches, or collects them in bundle_ while
 * a bundle is open. Closing the bundle queues what was collected as one operation.
 */
#include "platform/display/RenderTexture.hpp"

#include <cmath>

#include "platform/display/RecordingPainter.hpp"

namespace vesk::platform {

namespace {

int pixels(double points, double scale) {
    // The small tolerance absorbs rounding noise: 100 points at 1.1 multiply to slightly over 110
    // and still give 110 pixels, not 111.
    const double px = std::ceil(points * (scale > 0.0 ? scale : 1.0) - 1e-6);
    return px < 1.0 ? 1 : static_cast<int>(px);
}

}  // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : Texture(TextureSource::renderTarget(pixels(width, scale), pixels(height, scale), scale),
              Rectangle{0.0, 0.0, width > 0.0 ? width : 0.0, height > 0.0 ? height : 0.0}) {}

void RenderTexture::draw(DisplayObject& object, const std::optional<Matrix>& matrix, double alpha) {
    if (!object.visible() || object.alpha() * alpha <= 0.0) return;
    RecordingPainter painter(Matrix::scaling(scale(), scale()));
    painter.pushObject(object, matrix.value_or(object.transformationMatrix()), alpha);
    object.render(painter);
    painter.popObject();
    auto batches = painter.takeBatches();
    if (bundling_) {
        for (auto& b : batches) bundle_.batches.push_back(std::move(b));
        return;
    }
    RenderOp op;
    op.batches = std::move(batches);
    source()->addOp(std::move(op));
}

void RenderTexture::drawBundled(const std::function<void()>& block) {
    if (bundling_) {
        // A nested bundle adds to the one already open; the outermost call queues it.
        block();
        return;
    }
    bundling_ = true;
    bundle_ = {};
    block();
    bundling_ = false;
    if (!bundle_.batches.empty()) source()->addOp(std::move(bundle_));
    bundle_ = {};
}

void RenderTexture::clear(std::uint32_t color, double alpha) {
    RenderOp op;
    op.clear = true;
    op.clearColor = color & 0xffffff;
    op.clearAlpha = static_cast<float>(alpha < 0.0 ? 0.0 : (alpha > 1.0 ? 1.0 : alpha));
    if (bundling_) {
        // The clear would wipe the batches collected so far; it is queued now, so what the bundle
        // draws later lands on top.
        bundle_ = {};
        source()->addOp(std::move(op));
        return;
    }
    source()->addOp(std::move(op));
}

}  // namespace vesk::platform
