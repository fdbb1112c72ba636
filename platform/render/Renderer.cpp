/*
 * Draws a frame in two stages: the stage and overlay are recorded into a FrameList, which is
 * culled and compared with the previous one, then a BatchPainter plays the whole list or just the
 * changed boxes. Textures pass through prepare, which makes or refreshes the GPU copy and plays
 * drawing still pending in render targets, so one target may be drawn while another is current.
 * SDL's target and clip are shared state: TargetScope puts them back after such a detour. The kept
 * screen texture, its valid flag and the last frame list must agree, since partial redraws build
 * on all three.
 */
#include "platform/render/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/render/BatchPainter.hpp"
#include "platform/stack/DrawingStack.hpp"

namespace vesk::platform {

namespace {

// Colours are premultiplied, so Normal adds the source unscaled: alpha 0.5 over an opaque pixel
// gives 0.5 + 1.0 * 0.5 = 1.0. With Erase the source adds nothing, and the same pixel keeps 1.0 *
// 0.5 = 0.5.
SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Erase:
            // What is below is kept times one minus the source's alpha.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::Auto:
        case BlendMode::Normal:
        default:
            // Premultiplied "over".
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
}

// More changed boxes than this are joined; past this share of the output, the frame is drawn whole.
constexpr std::size_t kMostChangedBoxes = 6;
constexpr double kMostChangedShare = 0.6;

// Goes into a source's releaseGpu as a plain function on a void pointer, so the source can free
// its texture without SDL's types.
void destroyTexture(void* texture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

// Saves and restores the render target and its clip around drawing into another target.
class TargetScope {
public:
    // Target and clip are read before the switch, because SDL answers for the target that is
    // current.
    TargetScope(SDL_Renderer* r, SDL_Texture* target) : r_(r), previous_(SDL_GetRenderTarget(r)) {
        clipped_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
        if (clipped_) SDL_RenderGetClipRect(r, &clip_);
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetClipRect(r, nullptr);
    }
    // The target goes back first, since a clip applies to the target that is current when it is
    // set.
    ~TargetScope() {
        SDL_SetRenderTarget(r_, previous_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* r_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipped_ = false;
};

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // The smaller side is kept because one limit is tested against both width and height. The
    // default of 2048 stays when the query fails or reports no size.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    // One white texel lets solid colours take the same textured path: multiplied by white, the
    // vertex colours come out unchanged.
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ != nullptr) {
        const Uint32 pixel = 0xffffffffu;
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    } else {
        std::fprintf(stderr, "renderer: cannot create a texture: %s\n", SDL_GetError());
    }
}

Renderer::~Renderer() {
    // Sources can outlive this renderer, so their textures are destroyed here, while the SDL
    // renderer still exists. Weak pointers keep no source alive; those already gone are skipped.
    for (auto& weak : tracked_) {
        if (auto source = weak.lock()) source->releaseGpuHandle();
    }
    if (white_ != nullptr) SDL_DestroyTexture(white_);
    dropScreenTexture();
}

void Renderer::recreateTextures() {
    for (auto& weak : tracked_) {
        if (auto source = weak.lock()) source->releaseGpuHandle();
    }
    // Emptied because prepare tracks a source again when it makes its new texture; keeping the old
    // entries would list it twice.
    tracked_.clear();
    // Makes the next renderFrame draw even with onlyIfChanged, and draw everything.
    haveLastFrame_ = false;
    dropScreenTexture();
}

// The stored width and height are left as they were: screenTexture looks at them only while
// screen_ is set.
void Renderer::dropScreenTexture() {
    if (screen_ != nullptr) SDL_DestroyTexture(screen_);
    screen_ = nullptr;
    screenValid_ = false;
}

void Renderer::setKeepFrames(bool on) {
    keepFrames_ = on;
    if (!on) dropScreenTexture();
}

// A texture made here has no valid contents yet. dropScreenTexture has cleared screenValid_, so
// renderFrame draws the whole frame into it before any partial redraw.
SDL_Texture* Renderer::screenTexture(int width, int height) {
    if (screen_ != nullptr && screenWidth_ == width && screenHeight_ == height) return screen_;
    dropScreenTexture();
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) return nullptr;
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (screen_ == nullptr) {
        // Drawn straight to the output instead, whole every time.
        if (!reportedScreen_) {
            std::fprintf(stderr, "renderer: cannot keep the frame in a texture: %s\n", SDL_GetError());
        }
        // Only the message is limited to once; creating the texture is tried again at the next
        // frame.
        reportedScreen_ = true;
        return nullptr;
    }
    // Copied to the output pixel for pixel, replacing what is there.
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    screenWidth_ = width;
    screenHeight_ = height;
    return screen_;
}

// Stays 0 when SDL cannot tell the size, and screenTexture then gives null.
int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::track(const std::shared_ptr<TextureSource>& source) {
    // Sweeps out dead entries when the count is a multiple of 64 above 64, so first at 128, not on
    // each call. If a sweep at 128 leaves 70, the next one comes when the list is back at 128.
    if (tracked_.size() > 64 && tracked_.size() % 64 == 0) {
        std::erase_if(tracked_, [](const auto& w) { return w.expired(); });
    }
    tracked_.push_back(source);
}

// A null source means a solid colour and gives the white texel, while a null result means failure.
// The texture returned stays owned by the source or by this renderer.
SDL_Texture* Renderer::prepare(const std::shared_ptr<TextureSource>& source) {
    if (!source) return white_;
    TextureSource& s = *source;
    if (s.gpuHandle != nullptr && s.gpuOwner != this) s.releaseGpuHandle();  // made by a renderer now gone
    if (s.gpuHandle == nullptr) {
        if (s.pixelWidth() > maxTextureSize_ || s.pixelHeight() > maxTextureSize_) {
            if (!s.gpuFailed) {
                std::fprintf(stderr, "renderer: a texture of %dx%d pixels exceeds the GPU limit of %d, not drawn\n",
                             s.pixelWidth(), s.pixelHeight(), maxTextureSize_);
            }
            // Silences the message from now on but does not stop later calls from trying again.
            s.gpuFailed = true;
            return nullptr;
        }
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             s.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                             s.pixelWidth(), s.pixelHeight());
        if (tex == nullptr) {
            if (!s.gpuFailed) std::fprintf(stderr, "renderer: cannot create a texture: %s\n", SDL_GetError());
            s.gpuFailed = true;
            return nullptr;
        }
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        s.gpuHandle = tex;
        s.gpuOwner = this;
        // The upload further down happens when the source's version differs from this, so it
        // relies on a filled source having a version other than 0.
        s.gpuVersion = 0;
        s.releaseGpu = destroyTexture;
        track(source);
        // A new target texture has undefined contents, so it is cleared to transparent before
        // anything is drawn over it. The scope matters because prepare can be called while another
        // target is being drawn.
        if (s.isRenderTarget()) {
            TargetScope scope(renderer_, tex);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
        }
    }
    auto* tex = static_cast<SDL_Texture*>(s.gpuHandle);
    if (s.isRenderTarget()) {
        // Pending drawing is played before the texture is handed out, so whoever samples it sees
        // its latest contents.
        if (!s.pendingOps().empty()) playOps(s, tex);
    } else if (s.gpuVersion != s.version()) {
        // The row length is in bytes, four to a pixel. The upload has to come before
        // releasePixels, which may let go of the memory read here.
        SDL_UpdateTexture(tex, nullptr, s.pixels().data(), s.pixelWidth() * 4);
        s.gpuVersion = s.version();
        s.releasePixels();  // kept only when they cannot be made again
    }
    return tex;
}

// A target gets its texture in prepare. Before that, the recorded drawing stays pending here and
// is played when prepare first meets the target.
void Renderer::flush(TextureSource& target) {
    if (!target.isRenderTarget() || target.pendingOps().empty()) return;
    if (target.gpuHandle == nullptr || target.gpuOwner != this) {
        // The source is shared-owned by its textures; find the owner through the drawing's keeper.
        std::fprintf(stderr, "renderer: flush of a render target that was never drawn by this renderer\n");
        return;
    }
    playOps(target, static_cast<SDL_Texture*>(target.gpuHandle));
}

void Renderer::playOps(TextureSource& target, SDL_Texture* texture) {
    // flushing_ is the stack of targets being drawn, innermost last. Finding this one in it means
    // its drawing has led back to itself, which would recurse without end.
    if (std::find(flushing_.begin(), flushing_.end(), &target) != flushing_.end()) {
        std::fprintf(stderr, "renderer: a render texture cannot be drawn into itself\n");
        return;
    }
    flushing_.push_back(&target);
    // The list is taken and emptied before any drawing, so a nested prepare of this target finds
    // nothing pending, and drawing recorded meanwhile waits for the next call.
    auto ops = std::move(target.pendingOps());
    target.pendingOps().clear();
    {
        TargetScope scope(renderer_, texture);
        for (const auto& op : ops) {
            if (op.clear) {
                const float a = op.clearAlpha;
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderSetClipRect(renderer_, nullptr);
                // The colour is multiplied by alpha to match premultiplied contents: 0xff8000 at
                // alpha 0.5 clears to red 128, green 64, blue 0, alpha 128, with 127.5 rounded up.
                SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(((op.clearColor >> 16) & 0xff) * a)),
                                       static_cast<Uint8>(std::lround(((op.clearColor >> 8) & 0xff) * a)),
                                       static_cast<Uint8>(std::lround((op.clearColor & 0xff) * a)),
                                       static_cast<Uint8>(std::lround(255.0f * a)));
                SDL_RenderClear(renderer_);
            }
            // One painter for each op, finished before the next op begins, so that a later clear
            // cannot overtake triangles still held in the batch.
            BatchPainter painter(*this, Matrix{});
            for (const auto& batch : op.batches) {
                // A texture drawn from inside a render target that itself waits to be drawn.
                if (batch.texture && batch.texture.get() == &target) {
                    std::fprintf(stderr, "renderer: a render texture cannot be drawn into itself\n");
                    // Drops this batch alone; the others of the op are still drawn.
                    continue;
                }
                painter.play(batch);
            }
            painter.finish();
        }
    }
    flushing_.pop_back();
}

void Renderer::drawTriangles(SDL_Texture* texture, BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices, bool nearest) {
    // An empty vector may have a null data pointer, and SDL_RenderGeometry takes null indices as
    // "use the vertices in order", which would draw them anyway.
    if (indices.empty()) return;
    // Null stands for a solid colour here but for failure in prepare's result, so a caller has to
    // drop a failed texture instead of passing it on.
    SDL_Texture* tex = texture != nullptr ? texture : white_;
    if (tex == nullptr) return;
    const SDL_ScaleMode mode = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // The scale mode stays with the texture between draws, so it is changed only when it differs.
    // The white texel is left out: a single texel looks the same either way.
    if (SDL_ScaleMode now{}; tex != white_ && SDL_GetTextureScaleMode(tex, &now) == 0 && now != mode) {
        // SDL applies the mode at once, to the draws it has queued too.
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(tex, mode);
    }
    // The call stands before the flag so that it runs for each draw. The other way round, one
    // reported failure would stop all later blend changes.
    if (SDL_SetTextureBlendMode(tex, sdlBlend(blend)) != 0 && !reportedBlend_) {
        reportedBlend_ = true;
        std::fprintf(stderr, "renderer: blend mode not supported by this renderer: %s\n", SDL_GetError());
    }
    if (SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) == 0) {
        ++drawCalls_;
    }
}

void Renderer::setClip(const std::optional<Rectangle>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards to whole pixels, with a small tolerance for arithmetic noise: a left edge of
    // 10.5 gives 10, but 10.99996 gives 11; a right edge of 20.5 gives 21, but 20.00003 gives 20.
    const int x0 = static_cast<int>(std::floor(clip->x + 1e-4));
    const int y0 = static_cast<int>(std::floor(clip->y + 1e-4));
    const int x1 = static_cast<int>(std::ceil(clip->right() - 1e-4));
    const int y1 = static_cast<int>(std::ceil(clip->bottom() - 1e-4));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) {
        // SDL takes an empty rectangle as "no clip": clip to a pixel outside the target instead.
        r = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

bool Renderer::renderFrame(Stage& stage, const Rectangle& viewport, DisplayObject* overlay, bool onlyIfChanged) {
    // Pixels per stage point: an 800 point stage in a 1600 pixel viewport gives 2. A stage without
    // size gets 1, which avoids dividing by zero.
    const double sx = stage.stageWidth() > 0 ? viewport.width / stage.stageWidth() : 1.0;
    const double sy = stage.stageHeight() > 0 ? viewport.height / stage.stageHeight() : 1.0;
    const std::uint32_t c = stage.color();
    // The two lists trade places: lastFrame_ now holds the last frame drawn, and the older list is
    // filled anew.
    std::swap(frame_, lastFrame_);
    FrameList& frame = *frame_;
    frame.begin(Matrix{sx, 0, 0, sy, viewport.x, viewport.y}, outputWidth(), outputHeight(), c);
    if (stage.visible()) {
        frame.pushObject(stage);
        stage.render(frame);
        frame.popObject();
    }
    if (overlay != nullptr && overlay->visible()) {
        frame.pushObject(*overlay);
        overlay->render(frame);
        frame.popObject();
    }
    // Culling precedes the comparison, so both lists are compared with their hidden pieces already
    // left out. When `covered` is true, the background is neither cleared nor filled below.
    const bool covered = frame.cull();
    if (onlyIfChanged && haveLastFrame_ && frame.sameAs(*lastFrame_)) {
        std::swap(frame_, lastFrame_);  // the last frame drawn stays the one compared with
        return false;
    }
    hiddenPieces_ = frame.culled();

    const int w = outputWidth();
    const int h = outputHeight();
    SDL_Texture* screen = keepFrames_ ? screenTexture(w, h) : nullptr;
    // The boxes to draw again; everything when the kept frame cannot be trusted or most of it changed.
    changed_.clear();
    // The order of tests matters: changesSince runs, and fills changed_, only when there is a
    // valid kept frame to add to. Its false result also means drawing everything.
    bool whole = screen == nullptr || !screenValid_ || !haveLastFrame_ || !frame.changesSince(*lastFrame_, changed_);
    if (!whole) {
        FrameList::simplify(changed_, kMostChangedBoxes);
        long area = 0;
        for (const auto& box : changed_) area += box.area();
        // On a 1000 by 500 output, boxes adding up to more than 300000 pixels make the frame
        // whole.
        whole = static_cast<double>(area) > kMostChangedShare * w * h;
    }
    haveLastFrame_ = true;
    // It stays false when drawing goes straight to the output, so the first frame kept afterwards
    // is drawn whole.
    screenValid_ = false;  // until it holds this frame

    stats_ = {};
    drawCalls_ = 0;
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((c >> 16) & 0xff), static_cast<Uint8>((c >> 8) & 0xff),
                           static_cast<Uint8>(c & 0xff), 255);
    // Kept upside down: a texture target's rows run the other way from the output's, and so would the pixels
    // that an edge through their centres belongs to. Turned back by the copy.
    BatchPainter painter(*this, Matrix{}, screen != nullptr ? h : 0);
    const FrameList::PixelBox all{0, 0, w, h};
    // What drawing the frame's pieces within a box costs.
    const auto count = [this, &frame](const FrameList::PixelBox& box) {
        stats_.redrawnPixels += static_cast<double>(box.area());
        for (const auto& item : frame.items()) {
            const FrameList::PixelBox& b = item.bounds;
            const FrameList::PixelBox cut{std::max(b.x0, box.x0), std::max(b.y0, box.y0), std::min(b.x1, box.x1),
                                          std::min(b.y1, box.y1)};
            if (cut.empty()) continue;
            ++stats_.pieces;
            stats_.pixels += static_cast<double>(cut.area());
            if (item.blend != BlendMode::None) stats_.blendedPixels += static_cast<double>(cut.area());
            if (b.holds(box)) ++stats_.wholeLayers;
        }
    };
    if (whole) {
        if (!covered) SDL_RenderClear(renderer_);
        painter.play(frame);
        count(all);
    } else {
        // Each box is first filled with the stage colour, since a clear would wipe the whole
        // target. With no boxes nothing is drawn, and the kept texture is simply copied again.
        for (const auto& box : changed_) {
            if (!covered) painter.fill(box, c);
            painter.play(frame, box);
            count(box);
        }
    }
    // Has to come before the target changes, or triangles still batched would land on the output
    // instead of the kept texture.
    painter.finish();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (screen != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopyEx(renderer_, screen, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
        screenValid_ = true;
    }
    return true;
}

std::vector<std::uint32_t> Renderer::readPixels(int x, int y, int width, int height) {
    // Negative sizes count as 0 and give an empty result. The sides are widened before
    // multiplying, so the product does not overflow int.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)));
    if (out.empty()) return out;
    SDL_Rect r{x, y, width, height};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4) != 0) {
        std::fprintf(stderr, "renderer: cannot read pixels: %s\n", SDL_GetError());
        // A failed read still gives the full number of pixels, all 0, so callers can index the
        // result.
        std::fill(out.begin(), out.end(), 0u);
    }
    return out;
}

// A 1 by 1 read has one element even when it fails, so front() has something to return.
std::uint32_t Renderer::readPixel(int x, int y) { return readPixels(x, y, 1, 1).front(); }

std::vector<std::uint32_t> Renderer::readTexture(TextureSource& target) {
    std::vector<std::uint32_t> out;
    if (!target.isRenderTarget()) return target.pixels();
    if (target.gpuHandle == nullptr || target.gpuOwner != this) {
        std::fprintf(stderr, "renderer: the render texture has not been drawn by this renderer\n");
        return out;
    }
    auto* tex = static_cast<SDL_Texture*>(target.gpuHandle);
    // Played before the read, so the result includes drawing recorded since the texture was last
    // used.
    if (!target.pendingOps().empty()) playOps(target, tex);
    // SDL reads from the current target, so the texture is made current for the read and the
    // former target comes back on return.
    TargetScope scope(renderer_, tex);
    out.resize(static_cast<std::size_t>(target.pixelWidth()) * static_cast<std::size_t>(target.pixelHeight()));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), target.pixelWidth() * 4) != 0) {
        std::fprintf(stderr, "renderer: cannot read pixels: %s\n", SDL_GetError());
        // Unlike readPixels, a failed read gives an empty vector here.
        out.clear();
    }
    return out;
}

bool Renderer::saveScreenshot(const std::string& path) {
    const int w = outputWidth();
    const int h = outputHeight();
    auto pixels = readPixels(0, 0, w, h);
    // Empty only when the output has no area. Without the drawing libraries, writePng below fails
    // too and gives its reason in `why`.
    if (pixels.empty()) return false;
    // The screen is opaque: its pixels are written as they are seen, without an alpha channel.
    std::string why;
    if (!DrawingStack::get().writePng(path, pixels, w, h, why)) {
        std::fprintf(stderr, "renderer: cannot save %s: %s\n", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

}  // namespace vesk::platform
