/*
 * Stores a picture's pixels or, for a render target, the drawing operations waiting to be carried
 * out. Pixels are given at once or made on demand by a reload function; releasePixels() can then
 * drop them and pixels() makes them again. measureOpacity() notes each row's longest solid run,
 * from which opaqueIn() answers. Changes of content through setPixels() and addOp() end in
 * touch(), which raises the version and marks the display as changed.
 */
#include "platform/display/TextureSource.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/display/DisplayObject.hpp"

namespace vesk::platform {

std::shared_ptr<TextureSource> TextureSource::unfilled(int width, int height, double scale) {
    // Made as a render target, which allocates no pixels, then turned into a picture: a screen-sized picture is
    // megabytes, not to be allocated and cleared only to be replaced.
    auto source = std::make_shared<TextureSource>(width, height, scale, true);
    // From here the source has a size but no pixels; each caller has to supply them or mark them
    // released.
    source->renderTarget_ = false;
    return source;
}

std::shared_ptr<TextureSource> TextureSource::fromPixels(int width, int height, double scale,
                                                         std::vector<std::uint32_t> pixels) {
    auto source = unfilled(width, height, scale);
    const auto size = static_cast<std::size_t>(source->width_) * static_cast<std::size_t>(source->height_);
    if (pixels.size() != size) {
        // unfilled() left the pixels empty, so the blank picture is put in place before the
        // refusal.
        source->pixels_.assign(size, 0u);
        source->setPixels(std::move(pixels));  // refused with a diagnostic: the picture stays blank
        return source;
    }
    // A new source changes nothing on screen yet: its pixels are taken without asking for a frame.
    source->pixels_ = std::move(pixels);
    source->measureOpacity();
    return source;
}

std::shared_ptr<TextureSource> TextureSource::deferred(int width, int height, double scale,
                                                       std::function<std::vector<std::uint32_t>()> reload) {
    auto source = unfilled(width, height, scale);
    source->reload_ = std::move(reload);
    // Marked released from the start, so the first pixels() call runs the reload function; until
    // pixels arrive, opaqueIn() answers false.
    source->released_ = true;
    return source;
}

std::shared_ptr<TextureSource> TextureSource::renderTarget(int width, int height, double scale) {
    return std::make_shared<TextureSource>(width, height, scale, true);
}

TextureSource::TextureSource(int width, int height, double scale, bool renderTarget)
    : width_(std::max(1, width)), height_(std::max(1, height)), scale_(scale > 0.0 ? scale : 1.0),
      renderTarget_(renderTarget) {
    if (!renderTarget_) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
}

TextureSource::~TextureSource() { releaseGpuHandle(); }

const std::vector<std::uint32_t>& TextureSource::pixels() const {
    if (released_) {
        // Cleared before the reload, so a failed one leaves a blank picture and is not repeated at
        // each call.
        released_ = false;
        pixels_ = reload_ ? reload_() : std::vector<std::uint32_t>{};
        const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        if (pixels_.size() != size) {
            std::fprintf(stderr, "texture: a %dx%d picture could not be made again; drawn transparent\n", width_,
                         height_);
            pixels_.assign(size, 0u);
        }
        // No runs means never measured; a release keeps them, so a picture made again is not
        // measured twice.
        if (opaqueRuns_.empty()) measureOpacity();
    }
    return pixels_;
}

void TextureSource::releasePixels() {
    // Pixels that no function can make again must be kept.
    if (renderTarget_ || !reload_ || released_) return;
    released_ = true;
    // Swapping frees the memory, which clear() would keep; references got from pixels() now see an
    // empty vector.
    std::vector<std::uint32_t>().swap(pixels_);
}

bool TextureSource::setPixels(std::vector<std::uint32_t> pixels) {
    if (renderTarget_ || pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        std::fprintf(stderr, "texture: pixel data of the wrong size (%zu for %dx%d) ignored\n", pixels.size(), width_,
                     height_);
        return false;
    }
    pixels_ = std::move(pixels);
    released_ = false;
    reload_ = nullptr;  // these pixels come from elsewhere
    measureOpacity();
    touch();
    return true;
}

// Runs are half-open: alphas ff ff 00 ff ff ff give {3, 6}, and of equal runs the first is kept.
void TextureSource::measureOpacity() const {
    opaqueRuns_.assign(static_cast<std::size_t>(height_), {0, 0});
    bool all = !pixels_.empty();
    const std::uint32_t* row = pixels_.data();
    for (int y = 0; y < height_ && !pixels_.empty(); ++y, row += width_) {
        // Most rows are solid throughout: one pass that the compiler vectorises tells.
        std::uint32_t alphas = 0xff000000u;
        for (int x = 0; x < width_; ++x) alphas &= row[x];
        if ((alphas >> 24) == 0xff) {
            opaqueRuns_[static_cast<std::size_t>(y)] = {0, width_};
            continue;
        }
        all = false;
        std::int32_t bestStart = 0, bestEnd = 0, start = -1;
        // One step past the end closes a run that reaches the row's edge; the bounds test comes
        // first, so row[width_] is not read.
        for (int x = 0; x <= width_; ++x) {
            const bool solid = x < width_ && (row[x] >> 24) == 0xff;
            if (solid && start < 0) start = x;
            if (!solid && start >= 0) {
                if (x - start > bestEnd - bestStart) {
                    bestStart = start;
                    bestEnd = x;
                }
                start = -1;
            }
        }
        opaqueRuns_[static_cast<std::size_t>(y)] = {bestStart, bestEnd};
    }
    opaque_ = all;
}

// Answers for the part of the rectangle inside the picture. False can also mean unknown: a solid
// span outside a row's longest run is not found.
bool TextureSource::opaqueIn(int x0, int y0, int x1, int y1) const {
    if (renderTarget_ || opaqueRuns_.empty()) return false;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1) return false;
    if (opaque_) return true;
    for (int y = y0; y < y1; ++y) {
        const auto& run = opaqueRuns_[static_cast<std::size_t>(y)];
        if (run.first > x0 || run.second < x1) return false;
    }
    return true;
}

void TextureSource::touch() {
    ++version_;
    DisplayObject::markChanged();
}

void TextureSource::addOp(RenderOp op) {
    // A clear overwrites everything before it: draw, clear, draw leaves only clear, draw.
    if (op.clear) pendingOps_.clear();
    pendingOps_.push_back(std::move(op));
    touch();
}

// Resetting the fields makes a second call, such as the destructor's, do nothing.
void TextureSource::releaseGpuHandle() {
    if (gpuHandle != nullptr && releaseGpu) releaseGpu(gpuHandle);
    gpuHandle = nullptr;
    gpuOwner = nullptr;
    gpuVersion = 0;
    releaseGpu = nullptr;
}

}  // namespace vesk::platform
