#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/TextureSource.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

// A picture to draw: a region of a texture source, sized in points (its pixels over the source's scale).
// A sub-texture (an atlas entry) shares its parent's source.
class Texture {
public:
    // A texture showing the whole source.
    explicit Texture(std::shared_ptr<TextureSource> source);
    // A texture showing `region` (in points of the source) of the source.
    Texture(std::shared_ptr<TextureSource> source, const Rectangle& region);

    // A texture of premultiplied 0xAARRGGBB pixels.
    static std::shared_ptr<Texture> fromPixels(int width, int height, double scale, std::vector<std::uint32_t> pixels);
    // A texture of one colour 0xAARRGGBB (not premultiplied), `width` x `height` points.
    static std::shared_ptr<Texture> fromColor(double width, double height, std::uint32_t argb, double scale = 1.0);
    // A part of another texture, `region` in that texture's points; clipped to the parent.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region);

    // Size in points.
    double width() const { return region_.width; }
    double height() const { return region_.height; }
    // Size in pixels.
    double nativeWidth() const { return region_.width * scale(); }
    double nativeHeight() const { return region_.height * scale(); }
    double scale() const { return source_->scale(); }
    // The region of the source, in points.
    const Rectangle& region() const { return region_; }
    const std::shared_ptr<TextureSource>& source() const { return source_; }

    // Maps coordinates 0..1 within this texture to 0..1 within its source.
    void mapUV(float u, float v, float& outU, float& outV) const;

private:
    std::shared_ptr<TextureSource> source_;
    Rectangle region_;
};

}  // namespace vesk::platform
