#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/RenderOp.hpp"

namespace vesk::platform {

// The pixels behind one or more textures: a size in pixels, a scale factor (pixels per point), and either
// premultiplied ARGB pixels kept in memory (uploaded by the renderer when their version changes) or, for a
// render target, pixels that live only on the GPU. The renderer keeps its GPU copy in `gpuHandle`.
class TextureSource {
public:
    // A source with pixels in memory; `pixels` holds width * height premultiplied 0xAARRGGBB values.
    static std::shared_ptr<TextureSource> fromPixels(int width, int height, double scale, std::vector<std::uint32_t> pixels);
    // A source of that size whose pixels are made by `reload` when first needed (a picture decoded when first
    // drawn); until then it holds none.
    static std::shared_ptr<TextureSource> deferred(int width, int height, double scale, std::function<std::vector<std::uint32_t>()> reload);
    // A source drawn into by the renderer (render-to-texture); cleared to transparent.
    static std::shared_ptr<TextureSource> renderTarget(int width, int height, double scale);

    TextureSource(int width, int height, double scale, bool renderTarget);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    // The size in pixels.
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // Pixels per point.
    double scale() const { return scale_; }
    bool isRenderTarget() const { return renderTarget_; }
    // True when every pixel is opaque (the renderer may then draw it without blending).
    bool opaque() const { return opaque_; }
    void setOpaque(bool v) { opaque_ = v; }
    // True when every pixel of the region (in pixels, clamped to the source) is opaque; a render target never
    // says so. Lets the renderer skip what an opaque part of a picture (a panel's middle) hides.
    bool opaqueIn(int x0, int y0, int x1, int y1) const;

    // The pixels (empty for a render target); made again first when they were let go.
    const std::vector<std::uint32_t>& pixels() const;
    // How to make the pixels again (decode the file they came from), so that they need not stay in memory once
    // the GPU holds them; a lost GPU context is rebuilt with it too.
    using Reload = std::function<std::vector<std::uint32_t>()>;
    void setReload(Reload reload) { reload_ = std::move(reload); }
    bool canReload() const { return static_cast<bool>(reload_); }
    // Lets go of the pixels in memory when they can be made again; the renderer does so after uploading them.
    void releasePixels();
    bool holdsPixels() const { return !released_; }
    // Replaces the pixels; the size must match, else the call is refused with a diagnostic.
    bool setPixels(std::vector<std::uint32_t> pixels);
    // Grows whenever the pixels change, so the renderer knows to upload again.
    std::uint64_t version() const { return version_; }
    // Marks the pixels as changed (a render target that was drawn into).
    void touch();

    // Drawing into a render target that the renderer has not carried out yet, oldest first.
    std::vector<RenderOp>& pendingOps() { return pendingOps_; }
    // Adds a step; a clear makes every earlier step pointless, so it replaces them.
    void addOp(RenderOp op);

    // The renderer's GPU copy and its release function, set and read by the renderer only.
    void* gpuHandle = nullptr;
    const void* gpuOwner = nullptr;
    bool gpuFailed = false;
    std::uint64_t gpuVersion = 0;
    std::function<void(void*)> releaseGpu;
    // Frees the GPU copy now (before the renderer goes away).
    void releaseGpuHandle();

private:
    // A picture (not a render target) of that size whose pixels are still to be given.
    static std::shared_ptr<TextureSource> unfilled(int width, int height, double scale);
    // Finds each row's longest opaque run, and whether every pixel is opaque.
    void measureOpacity() const;

    int width_;
    int height_;
    double scale_;
    bool renderTarget_;
    mutable bool opaque_ = false;
    mutable std::vector<std::uint32_t> pixels_;
    mutable bool released_ = false;
    Reload reload_;
    // Per row, the longest run of opaque pixels as [first, end).
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> opaqueRuns_;
    std::uint64_t version_ = 1;
    std::vector<RenderOp> pendingOps_;
};

}  // namespace vesk::platform
