#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BlendMode.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/RenderOp.hpp"
#include "platform/render/FrameList.hpp"
#include "platform/geom/Rectangle.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace vesk::platform {

class DisplayObject;
class Stage;
class TextureSource;

// Draws display trees with an SDL renderer as textured triangles with premultiplied alpha, batched by texture,
// blend mode and clip. Keeps a GPU copy of every texture source it draws (uploaded again when the pixels change),
// carries out the recorded drawing of render textures, and reads pixels back for tests and screenshots.
// The only code that touches the GPU. It does not own the SDL renderer; destroy it before the SDL renderer.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws a frame into the output: clears it to the stage colour, then draws the stage, and over it `overlay`
    // (a tree in stage points that is not part of the stage), mapped onto `viewport` in pixels. What opaque
    // layers hide is left out. With `onlyIfChanged`, a frame that would show exactly what the last one drawn
    // showed is not drawn at all; gives whether it was drawn.
    // A kept frame (see setKeepFrames) is drawn again only where it differs from the last one, then copied to
    // the output.
    bool renderFrame(Stage& stage, const Rectangle& viewport, DisplayObject* overlay = nullptr,
                     bool onlyIfChanged = false);
    // Drops every GPU copy (the GPU lost them): each texture is uploaded again when next drawn, its pixels made
    // again from their file where they were let go. What render targets held is lost.
    void recreateTextures();
    // Draws the next frame whole (the GPU dropped what render targets held).
    void invalidate() { screenValid_ = false; }
    // Keeps each frame in a texture of the output's size, so that the next one is drawn again only where it
    // differs: worth its memory while the screen moves. Off (at first), every frame is drawn whole, straight
    // onto the output.
    void setKeepFrames(bool on);
    bool keepsFrames() const { return keepFrames_; }
    // Carries out the drawing recorded into a render target now.
    void flush(TextureSource& target);

    // The output's pixels as 0xAARRGGBB, row by row (read before presenting the frame).
    std::vector<std::uint32_t> readPixels(int x, int y, int width, int height);
    // One pixel of the output as 0xAARRGGBB.
    std::uint32_t readPixel(int x, int y);
    // The pixels of a render target as 0xAARRGGBB (premultiplied), after carrying out its drawing.
    std::vector<std::uint32_t> readTexture(TextureSource& target);
    // Saves the whole output as a PNG file; false (with a diagnostic) when it cannot.
    bool saveScreenshot(const std::string& path);
    // Size of the output in pixels.
    int outputWidth() const;
    int outputHeight() const;

    // Batches drawn in the last frame drawn, and the pieces left out as hidden (for tests and benchmarks).
    int drawCalls() const { return drawCalls_; }
    std::size_t hiddenPieces() const { return hiddenPieces_; }
    // What the last frame drawn cost, in pieces and pixels (for benchmarks). A piece's pixels are its bounds
    // within what was drawn again; a piece drawn in two boxes counts twice.
    struct FrameStats {
        std::size_t pieces = 0;         // pieces drawn
        std::size_t wholeLayers = 0;    // of those, pieces that cover all of a box drawn again (stacked layers)
        double pixels = 0.0;            // pixels of the pieces drawn, summed (overdraw counted)
        double blendedPixels = 0.0;     // of those, drawn with blending
        double redrawnPixels = 0.0;     // pixels of the output drawn again (the copy onto the output not counted)
    };
    const FrameStats& frameStats() const { return stats_; }
    // The largest texture side the GPU takes.
    int maxTextureSize() const { return maxTextureSize_; }
    SDL_Renderer* sdl() const { return renderer_; }

    // The GPU texture of a source, uploading or drawing it first when needed; null when it cannot be made.
    SDL_Texture* prepare(const std::shared_ptr<TextureSource>& source);
    // Draws triangles already in target pixels (solid colour when `texture` is null), sampling the nearest
    // texel or filtering.
    void drawTriangles(SDL_Texture* texture, BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices, bool nearest = false);
    // Sets the clip of the current target, in its pixels.
    void setClip(const std::optional<Rectangle>& clip);

private:
    void playOps(TextureSource& target, SDL_Texture* texture);
    // The texture that keeps the frame, made again for another output size; null when it cannot be made.
    SDL_Texture* screenTexture(int width, int height);
    void dropScreenTexture();
    void track(const std::shared_ptr<TextureSource>& source);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    int maxTextureSize_ = 2048;
    int drawCalls_ = 0;
    std::size_t hiddenPieces_ = 0;
    FrameStats stats_;
    // This frame and the last one drawn.
    std::unique_ptr<FrameList> frame_ = std::make_unique<FrameList>();
    std::unique_ptr<FrameList> lastFrame_ = std::make_unique<FrameList>();
    bool haveLastFrame_ = false;
    // What the last frame drawn left in it, unless the GPU dropped it.
    SDL_Texture* screen_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool screenValid_ = false;
    bool reportedScreen_ = false;
    bool keepFrames_ = false;
    std::vector<FrameList::PixelBox> changed_;
    bool reportedBlend_ = false;
    std::vector<TextureSource*> flushing_;
    std::vector<std::weak_ptr<TextureSource>> tracked_;
};

}  // namespace vesk::platform
