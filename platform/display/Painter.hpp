#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

class DisplayObject;
class Texture;

// One corner of a triangle as a display object hands it over: a position in the object's own space,
// texture coordinates 0..1 within the texture's frame, and a colour 0xRRGGBB with an alpha (not premultiplied).
struct MeshVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint32_t color = 0xffffff;
    float alpha = 1.0f;
};

// One corner as the back end receives it: in target space, premultiplied colour, texture coordinates of the
// texture's whole root surface.
struct PaintVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// Walks the display tree's drawing calls: keeps the stack of transforms, alphas, blend modes and clip
// rectangles, and turns each object's triangles into target-space, premultiplied vertices for a back end.
class Painter {
public:
    explicit Painter(const Matrix& base = {});
    virtual ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Enters an object's space: its transform, alpha and blend mode apply until popObject().
    void pushObject(const DisplayObject& object);
    // Enters an object's space with another transform in place of its own, and an extra alpha factor.
    void pushObject(const DisplayObject& object, const Matrix& transform, double alphaFactor = 1.0);
    void popObject();

    // Draws triangles in the current object's space with a texture (null: solid colour).
    void drawTriangles(const Texture* texture, const std::vector<MeshVertex>& vertices,
                       const std::vector<std::uint16_t>& indices);
    // Draws a texture's frame, or a solid rectangle when it is null, as two triangles.
    void drawRect(const Texture* texture, const Rectangle& rect, std::uint32_t color, float alpha,
                  float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);

    // Restricts drawing to a rectangle of the current object's space (intersected with the clip in force).
    void pushClipRect(const Rectangle& localRect);
    void popClipRect();

    const Matrix& matrix() const { return state_.matrix; }
    double alpha() const { return state_.alpha; }
    BlendMode blendMode() const { return state_.blend; }
    // The clip in force, in target space, or nothing.
    const std::optional<Rectangle>& clip() const { return clip_; }

protected:
    // Starts over with a base transform and empty stacks (a painter used for frame after frame).
    void resetState(const Matrix& base);
    // Receives triangles in target space, ready to draw with the texture and blend mode.
    virtual void submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                        const std::vector<std::uint16_t>& indices) = 0;
    // The clip in target space changed (nothing: no clip).
    virtual void clipChanged(const std::optional<Rectangle>& clip) = 0;

private:
    struct State {
        Matrix matrix;
        double alpha = 1.0;
        BlendMode blend = BlendMode::Normal;
    };

    State state_;
    std::vector<State> stack_;
    std::optional<Rectangle> clip_;
    std::vector<std::optional<Rectangle>> clipStack_;
    std::vector<PaintVertex> scratch_;
};

}  // namespace vesk::platform
