/*
 * Accumulates transform, alpha and blend mode as objects are entered, and converts their triangles
 * for the back end's submit. Pushes and pops must pair up. Clips have their own stack, so
 * popObject does not lift a clip.
 */
#include "platform/display/Painter.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

Painter::Painter(const Matrix& base) { state_.matrix = base; }

void Painter::resetState(const Matrix& base) {
    state_ = {};
    state_.matrix = base;
    stack_.clear();
    clip_.reset();
    clipStack_.clear();
}

void Painter::pushObject(const DisplayObject& object) {
    stack_.push_back(state_);
    state_.matrix = object.transformationMatrix().concat(state_.matrix);
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. Auto keeps the enclosing blend
    // mode.
    state_.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Auto) state_.blend = object.blendMode();
}

void Painter::pushObject(const DisplayObject& object, const Matrix& transform, double alphaFactor) {
    stack_.push_back(state_);
    state_.matrix = transform.concat(state_.matrix);
    state_.alpha *= object.alpha() * alphaFactor;
    if (object.blendMode() != BlendMode::Auto) state_.blend = object.blendMode();
}

void Painter::popObject() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

void Painter::drawTriangles(const Texture* texture, const std::vector<MeshVertex>& vertices,
                            const std::vector<std::uint16_t>& indices) {
    // Nothing reaches submit when there is no geometry, no opacity or an empty clip.
    if (vertices.empty() || indices.empty() || state_.alpha <= 0.0) return;
    if (clip_ && clip_->isEmpty()) return;
    scratch_.clear();
    scratch_.reserve(vertices.size());
    const Matrix& m = state_.matrix;
    for (const auto& v : vertices) {
        PaintVertex p;
        const Point q = m.transformPoint(v.x, v.y);
        p.x = static_cast<float>(q.x);
        p.y = static_cast<float>(q.y);
        if (texture != nullptr) {
            texture->mapUV(v.u, v.v, p.u, p.v);
        } else {
            p.u = v.u;
            p.v = v.v;
        }
        // Colour is multiplied by the combined alpha: 0xff8000 at vertex alpha 0.5 under state
        // alpha 0.5 gives a 0.25, r 0.25, g about 0.125 and b 0.
        const float a = static_cast<float>(v.alpha * state_.alpha);
        p.a = a;
        p.r = static_cast<float>((v.color >> 16) & 0xff) / 255.0f * a;
        p.g = static_cast<float>((v.color >> 8) & 0xff) / 255.0f * a;
        p.b = static_cast<float>(v.color & 0xff) / 255.0f * a;
        scratch_.push_back(p);
    }
    submit(texture, state_.blend, scratch_, indices);
}

void Painter::drawRect(const Texture* texture, const Rectangle& rect, std::uint32_t color, float alpha, float u0,
                       float v0, float u1, float v1) {
    const float l = static_cast<float>(rect.x);
    const float t = static_cast<float>(rect.y);
    const float r = static_cast<float>(rect.right());
    const float b = static_cast<float>(rect.bottom());
    // Corners run top left, top right, bottom left, bottom right; the two triangles share the edge
    // from 1 to 2.
    static const std::vector<std::uint16_t> quad{0, 1, 2, 1, 3, 2};
    drawTriangles(texture,
                  {{l, t, u0, v0, color, alpha},
                   {r, t, u1, v0, color, alpha},
                   {l, b, u0, v1, color, alpha},
                   {r, b, u1, v1, color, alpha}},
                  quad);
}

void Painter::pushClipRect(const Rectangle& localRect) {
    // The previous clip is saved even when there is none, so popping restores exactly that state.
    clipStack_.push_back(clip_);
    Rectangle world = state_.matrix.transformRect(localRect);
    if (clip_) world = clip_->intersection(world);
    // An empty result is stored as a zero rectangle, not as no value, which would mean
    // unrestricted drawing.
    if (world.isEmpty()) world = {0.0, 0.0, 0.0, 0.0};
    clip_ = world;
    clipChanged(clip_);
}

void Painter::popClipRect() {
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    clipChanged(clip_);
}

}  // namespace vesk::platform
