#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/display/Painter.hpp"
#include "platform/display/RenderOp.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/render/FrameList.hpp"

namespace vesk::platform {

class Renderer;

// A painter that hands its triangles to the renderer, joining neighbours that share texture, blend mode and clip
// into one draw call.
class BatchPainter : public Painter {
public:
    // With `mirrorHeight`, everything is drawn upside down in a target of that height (see the renderer).
    BatchPainter(Renderer& renderer, const Matrix& base, int mirrorHeight = 0);
    ~BatchPainter() override;

    // Draws what is still collected.
    void finish();
    // Paints the box (whole pixels) in the opaque colour 0xRRGGBB, after what is collected.
    void fill(const FrameList::PixelBox& box, std::uint32_t rgb);
    // Adds recorded batches (of a render texture) as they are.
    void play(const RenderBatch& batch);
    // Adds a recorded frame's items, already in target pixels; with `within`, only what they draw inside it.
    void play(const FrameList& frame, const std::optional<FrameList::PixelBox>& within = std::nullopt);

protected:
    void submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                const std::vector<std::uint16_t>& indices) override;
    void clipChanged(const std::optional<Rectangle>& clip) override;

private:
    void add(const std::shared_ptr<TextureSource>& source, BlendMode blend, const PaintVertex* vertices,
             std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount, bool nearest = false);

    std::optional<Rectangle> mirrored(const std::optional<Rectangle>& clip) const;

    Renderer& renderer_;
    int mirrorHeight_ = 0;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
    bool nearest_ = false;
    std::optional<Rectangle> clip_;
    bool clipDirty_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace vesk::platform
