/*
 * Collects triangles and hands them to the renderer in as few draw calls as their state allows.
 * submit() and both play() overloads end in add(), which appends to the collected triangles while
 * texture, blend mode, sampling and clip stay the same, and calls finish() when one changes.
 * clipDirty_ says that the renderer's clip must be set before the next draw; it is raised only
 * when nothing is collected, so no triangle is drawn under a later clip. The owner must call
 * finish() at the end.
 */
#include "platform/render/BatchPainter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.hpp"
#include "platform/render/Renderer.hpp"

namespace vesk::platform {

namespace {

// Rounds to the nearest step and clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and so
// 255.
Uint8 channel(float v) {
    const float c = std::round(v * 255.0f);
    return static_cast<Uint8>(c < 0.0f ? 0.0f : (c > 255.0f ? 255.0f : c));
}

}  // namespace

BatchPainter::BatchPainter(Renderer& renderer, const Matrix& base, int mirrorHeight)
    : Painter(base), renderer_(renderer), mirrorHeight_(mirrorHeight) {}

// Does not draw: triangles still collected here are lost.
BatchPainter::~BatchPainter() = default;

// The clip goes to the renderer even when there is nothing to draw, which is how add() applies a
// new clip before collecting under it.
void BatchPainter::finish() {
    if (clipDirty_) {
        renderer_.setClip(mirrored(clip_));
        clipDirty_ = false;
    }
    if (!indices_.empty()) renderer_.drawTriangles(texture_, blend_, vertices_, indices_, nearest_);
    vertices_.clear();
    indices_.clear();
}

void BatchPainter::fill(const FrameList::PixelBox& box, std::uint32_t rgb) {
    finish();
    // A clear would ignore the clip.
    SDL_Renderer* r = renderer_.sdl();
    SDL_RenderSetClipRect(r, nullptr);
    clipDirty_ = true;  // set again for what comes next
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>((rgb >> 16) & 0xff), static_cast<Uint8>((rgb >> 8) & 0xff),
                           static_cast<Uint8>(rgb & 0xff), 255);
    // Mirroring turns the box's lower edge into its upper one: in a height of 100, rows 10 to 30
    // start at 70.
    const int y0 = mirrorHeight_ > 0 ? mirrorHeight_ - box.y1 : box.y0;
    const SDL_Rect rect{box.x0, y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderFillRect(r, &rect);
}

void BatchPainter::submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                          const std::vector<std::uint16_t>& indices) {
    add(texture != nullptr ? texture->source() : nullptr, blend, vertices.data(), vertices.size(), indices.data(),
        indices.size());
}

void BatchPainter::play(const RenderBatch& batch) {
    if (batch.clip != clip_) clipChanged(batch.clip);
    add(batch.texture, batch.blend, batch.vertices.data(), batch.vertices.size(), batch.indices.data(),
        batch.indices.size());
}

// With `within`, the frame must have been through cull(), which sets the bounds tested here.
void BatchPainter::play(const FrameList& frame, const std::optional<FrameList::PixelBox>& within) {
    for (const auto& item : frame.items()) {
        std::optional<Rectangle> clip = item.clip;
        if (within) {
            if (!item.bounds.meets(*within)) continue;
            // The box is in whole pixels, so cutting the clip to it cuts the pixels the clip keeps to it.
            Rectangle box{double(within->x0), double(within->y0), double(within->x1 - within->x0),
                          double(within->y1 - within->y0)};
            if (clip) {
                const double x0 = std::max(clip->x, box.x), y0 = std::max(clip->y, box.y);
                const double x1 = std::min(clip->right(), box.right()), y1 = std::min(clip->bottom(), box.bottom());
                // The clamp keeps disjoint boxes from giving a negative size: a clip over x 0 to
                // 10 and a box over 20 to 30 give width 0 at x 20.
                box = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
            }
            clip = box;
        }
        if (clip != clip_) clipChanged(clip);
        // An item's indices count from its own first vertex, so both pointers are moved to the
        // item's range.
        add(item.texture, item.blend, frame.vertices().data() + item.firstVertex, item.vertexCount,
            frame.indices().data() + item.firstIndex, item.indexCount, item.exact);
    }
}

void BatchPainter::add(const std::shared_ptr<TextureSource>& source, BlendMode blend, const PaintVertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount, bool nearest) {
    if (source && source->isRenderTarget() && !source->pendingOps().empty()) {
        finish();  // drawing the texture switches targets for a moment
        clipDirty_ = true;
    }
    SDL_Texture* tex = source ? renderer_.prepare(source) : nullptr;
    // A source that yields no texture drops its triangles; going on would draw them untextured.
    if (source && tex == nullptr) return;
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    if (tex != texture_ || blend != blend_ || nearest != nearest_ || clipDirty_) {
        // Must run before the new state is stored, as it draws the collected triangles with the
        // old one.
        finish();
        texture_ = tex;
        blend_ = blend;
        nearest_ = nearest;
    }
    // Indices are shifted past the vertices already collected: with 4 there, index 2 becomes 6.
    // They widen to int, so a joined batch may outgrow 16 bits.
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const PaintVertex& v = vertices[i];
        SDL_Vertex s;
        s.position = {v.x, mirrorHeight_ > 0 ? static_cast<float>(mirrorHeight_) - v.y : v.y};
        s.color = {channel(v.r), channel(v.g), channel(v.b), channel(v.a)};
        s.tex_coord = {v.u, v.v};
        vertices_.push_back(s);
    }
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

// The clip has to flip together with the vertices: in a height of 100, y 10 with height 20 becomes
// y 70.
std::optional<Rectangle> BatchPainter::mirrored(const std::optional<Rectangle>& clip) const {
    if (!clip || mirrorHeight_ <= 0) return clip;
    return Rectangle{clip->x, mirrorHeight_ - clip->bottom(), clip->width, clip->height};
}

void BatchPainter::clipChanged(const std::optional<Rectangle>& clip) {
    if (clip == clip_) return;
    // What is collected belongs to the old clip, so it is drawn before clip_ changes.
    finish();
    clip_ = clip;
    clipDirty_ = true;
}

}  // namespace vesk::platform
