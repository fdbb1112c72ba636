#pragma once

#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// A texture shown at its size in points, tinted by the quad's colour (white: as it is).
class Image : public Quad {
public:
    // An image at the texture's size in points.
    explicit Image(std::shared_ptr<Texture> texture);

    // The texture shown.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows another texture; the size stays until readjustSize().
    void setTexture(std::shared_ptr<Texture> texture);
    // Takes the texture's size in points again.
    void readjustSize();

    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace vesk::platform
