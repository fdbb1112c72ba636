#include "platform/render/BatchPainter.hpp"

#include <cmath>

#include "platform/display/Texture.hpp"
#include "platform/render/Renderer.hpp"

namespace vesk::platform {

namespace {

Uint8 channel(float v) {
    const float c = std::round(v * 255.0f);
    return static_cast<Uint8>(c < 0.0f ? 0.0f : (c > 255.0f ? 255.0f : c));
}

}  // namespace

BatchPainter::BatchPainter(Renderer& renderer, const Matrix& base) : Painter(base), renderer_(renderer) {}

BatchPainter::~BatchPainter() = default;

void BatchPainter::finish() {
    if (clipDirty_) {
        renderer_.setClip(clip_);
        clipDirty_ = false;
    }
    if (!indices_.empty()) renderer_.drawTriangles(texture_, blend_, vertices_, indices_, nearest_);
    vertices_.clear();
    indices_.clear();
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

void BatchPainter::play(const FrameList& frame) {
    for (const auto& item : frame.items()) {
        if (item.clip != clip_) clipChanged(item.clip);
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
    if (source && tex == nullptr) return;
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    if (tex != texture_ || blend != blend_ || nearest != nearest_ || clipDirty_) {
        finish();
        texture_ = tex;
        blend_ = blend;
        nearest_ = nearest;
    }
    const int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const PaintVertex& v = vertices[i];
        SDL_Vertex s;
        s.position = {v.x, v.y};
        s.color = {channel(v.r), channel(v.g), channel(v.b), channel(v.a)};
        s.tex_coord = {v.u, v.v};
        vertices_.push_back(s);
    }
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void BatchPainter::clipChanged(const std::optional<Rectangle>& clip) {
    if (clip == clip_) return;
    finish();
    clip_ = clip;
    clipDirty_ = true;
}

}  // namespace vesk::platform
