#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Painter.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

class TextureSource;

// One frame's drawing as the display tree gives it, in target pixels, before anything reaches the GPU. It drops
// what opaque layers hide, marks opaque pictures to be drawn without blending, and tells whether it shows exactly
// what another frame showed, so that the renderer draws no more than it must and nothing at all when nothing that
// can be seen has changed.
class FrameList : public Painter {
public:
    // Whole pixels, [x0, x1) x [y0, y1).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        bool holds(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
        bool meets(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        long area() const { return empty() ? 0L : static_cast<long>(x1 - x0) * (y1 - y0); }
        bool operator==(const PixelBox& o) const = default;
    };

    // One submitted piece: a range of the list's vertices and indices with its texture, blend mode and clip.
    struct Item {
        std::shared_ptr<TextureSource> texture;
        std::uint64_t version = 0;  // the texture's pixels at recording time
        BlendMode blend = BlendMode::Normal;
        std::optional<Rectangle> clip;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // Every texel lands on one whole pixel: sampling the nearest texel gives the same pixels as filtering,
        // at a lower cost.
        bool exact = false;
        // The pixels it may touch, and a digest of all the above with its vertices and indices (set by cull()).
        PixelBox bounds;
        std::uint64_t digest = 0;
        bool operator==(const Item& o) const = default;
    };

    // A list that maps stage points to target pixels by `base`, for a target of the given size in pixels.
    FrameList() = default;
    // Starts a new frame (keeping the storage of the last).
    void begin(const Matrix& base, int targetWidth, int targetHeight, std::uint32_t clearColor);

    // Drops the items that later opaque items hide and draws opaque items without blending. Call once, after
    // the tree has been walked. Gives whether the kept items cover the whole target (no clear needed).
    bool cull();

    const std::vector<Item>& items() const { return items_; }
    const std::vector<PaintVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    // Items dropped by the last cull().
    std::size_t culled() const { return culled_; }

    // True when the two frames put the same pixels on the target.
    bool sameAs(const FrameList& other) const;
    // Adds to `out` boxes that hold every pixel that this frame (after cull()) shows otherwise than `last` did:
    // the bounds of the pieces that are not in both, in the same order. False when the two cannot be compared
    // (another target or clear colour): then every pixel may differ.
    bool changesSince(const FrameList& last, std::vector<PixelBox>& out);
    // Joins overlapping and neighbouring boxes, then the closest ones until at most `most` are left.
    static void simplify(std::vector<PixelBox>& boxes, std::size_t most);

protected:
    void submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                const std::vector<std::uint16_t>& indices) override;
    void clipChanged(const std::optional<Rectangle>& clip) override { clip_ = clip; }

private:
    using Box = PixelBox;

    // The pixels an item may touch (its bounds, rounded out, within its clip and the target).
    Box reach(const Item& item) const;
    // The largest box of pixels that an item surely paints over completely, or an empty box; `whole` tells
    // whether every pixel it paints is opaque.
    Box cover(const Item& item, bool& whole) const;
    void addOccluder(Box box);
    // Whether every quad of a textured item maps its texels one to one onto whole pixels.
    bool pixelExact(const Item& item) const;
    std::uint64_t digestOf(const Item& item) const;
    // Whether item `a` of this frame and item `b` of `other` draw the same.
    bool sameItem(const Item& a, const FrameList& other, const Item& b) const;

    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::uint32_t clearColor_ = 0;
    std::optional<Rectangle> clip_;
    std::vector<Item> items_;
    std::vector<PaintVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Box> occluders_;
    std::vector<Item> kept_;
    // Lengths of common runs, reused between frames.
    std::vector<std::uint16_t> common_;
    std::size_t culled_ = 0;
};

}  // namespace vesk::platform
