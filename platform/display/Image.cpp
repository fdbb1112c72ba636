/*
 * Draws a texture over the quad's rectangle, whose size changes separately from the texture.
 */
#include "platform/display/Image.hpp"

#include "platform/display/Painter.hpp"

namespace vesk::platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0.0, texture ? texture->height() : 0.0), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    changed();
}

void Image::readjustSize() {
    if (texture_) setQuadSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter) {
    if (!texture_) return;
    // The alpha is 1 because the painter multiplies in the object's alpha from pushObject.
    painter.drawRect(texture_.get(), {0.0, 0.0, quadWidth(), quadHeight()}, color(), 1.0f);
}

}  // namespace vesk::platform
