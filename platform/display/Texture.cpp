/*
 * Makes textures as regions, in points, of shared pixel sources. The factories build a source or
 * reuse the parent's, and mapUV() turns a position within a region into one within the whole
 * source.
 */
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::platform {

// The source must not be null. 200 pixels at scale 2 make 100 points.
Texture::Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {
    region_ = {0.0, 0.0, source_->pixelWidth() / source_->scale(), source_->pixelHeight() / source_->scale()};
}

Texture::Texture(std::shared_ptr<TextureSource> source, const Rectangle& region)
    : source_(std::move(source)), region_(region) {}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, double scale, std::vector<std::uint32_t> pixels) {
    return std::make_shared<Texture>(TextureSource::fromPixels(width, height, scale, std::move(pixels)));
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, std::uint32_t argb, double scale) {
    const int w = std::max(1, static_cast<int>(std::ceil(width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * scale)));
    const std::uint32_t a = argb >> 24;
    // Premultiplies a channel with rounding: 0x80ff0000 is stored as 0x80800000.
    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    const std::uint32_t pixel =
        (a << 24) | (pm((argb >> 16) & 0xff) << 16) | (pm((argb >> 8) & 0xff) << 8) | pm(argb & 0xff);
    auto source = TextureSource::fromPixels(
        w, h, scale, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), pixel));
    // The region keeps the exact size although the pixels are rounded up: 10.5 points at scale 1
    // take 11 pixels.
    return std::make_shared<Texture>(source, Rectangle{0.0, 0.0, width, height});
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region) {
    if (!parent) return nullptr;
    const Rectangle own{0.0, 0.0, parent->width(), parent->height()};
    Rectangle r = region;
    // The tolerance lets a region that overshoots only by rounding error pass unchanged.
    if (!(r.x >= 0 && r.y >= 0 && r.right() <= own.right() + 1e-9 && r.bottom() <= own.bottom() + 1e-9)) {
        r = own.intersection(region);
    }
    // Regions are relative to the source: a part at x = 5 of a parent at x = 10 starts at 15.
    return std::make_shared<Texture>(parent->source_,
                                     Rectangle{parent->region_.x + r.x, parent->region_.y + r.y, r.width, r.height});
}

void Texture::mapUV(float u, float v, float& outU, float& outV) const {
    const double sw = source_->pixelWidth() / source_->scale();
    const double sh = source_->pixelHeight() / source_->scale();
    // On a source 100 points wide, u = 1 of a region from 50 to 75 gives 0.75.
    outU = static_cast<float>((region_.x + u * region_.width) / sw);
    outV = static_cast<float>((region_.y + v * region_.height) / sh);
}

}  // namespace vesk::platform
