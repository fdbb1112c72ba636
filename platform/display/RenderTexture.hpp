#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// A texture that display objects are drawn into. What is drawn stays until clear(); drawing again adds to it.
// The drawing is recorded at once and carried out on the GPU by the renderer before the texture is next shown,
// so render textures can be made and drawn into without a window (tests, headless runs).
class RenderTexture : public Texture {
public:
    // A transparent texture of `width` x `height` points at `scale` pixels a point.
    RenderTexture(double width, double height, double scale = 1.0);
    static std::shared_ptr<RenderTexture> create(double width, double height, double scale = 1.0) {
        return std::make_shared<RenderTexture>(width, height, scale);
    }

    // Draws an object with its own transform (or `matrix` instead of it), multiplied by `alpha`.
    // Hidden objects draw nothing.
    void draw(DisplayObject& object, const std::optional<Matrix>& matrix = std::nullopt, double alpha = 1.0);
    // Runs `block`, in which draw() calls may be made, as one step of drawing.
    void drawBundled(const std::function<void()>& block);
    // Clears the texture to a colour 0xRRGGBB at an alpha (transparent by default).
    void clear(std::uint32_t color = 0, double alpha = 0.0);

private:
    bool bundling_ = false;
    RenderOp bundle_;
};

}  // namespace vesk::platform
