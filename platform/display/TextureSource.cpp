#include "platform/display/TextureSource.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/display/DisplayObject.hpp"

namespace vesk::platform {

std::shared_ptr<TextureSource> TextureSource::fromPixels(int width, int height, double scale,
                                                         std::vector<std::uint32_t> pixels) {
    auto source = std::make_shared<TextureSource>(width, height, scale, false);
    // A new source changes nothing on screen yet: its pixels are taken without asking for a frame.
    if (pixels.size() == source->pixels_.size()) {
        source->pixels_ = std::move(pixels);
    } else {
        source->setPixels(std::move(pixels));
    }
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

bool TextureSource::setPixels(std::vector<std::uint32_t> pixels) {
    if (renderTarget_ || pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        std::fprintf(stderr, "texture: pixel data of the wrong size (%zu for %dx%d) ignored\n", pixels.size(), width_,
                     height_);
        return false;
    }
    pixels_ = std::move(pixels);
    touch();
    return true;
}

void TextureSource::touch() {
    ++version_;
    DisplayObject::markChanged();
}

void TextureSource::addOp(RenderOp op) {
    if (op.clear) pendingOps_.clear();
    pendingOps_.push_back(std::move(op));
    touch();
}

void TextureSource::releaseGpuHandle() {
    if (gpuHandle != nullptr && releaseGpu) releaseGpu(gpuHandle);
    gpuHandle = nullptr;
    gpuOwner = nullptr;
    gpuVersion = 0;
    releaseGpu = nullptr;
}

}  // namespace vesk::platform
