#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {

class Texture;

// Rasterises SVG pictures with librsvg (gradients with stop opacity, masks and text included; text uses the
// registered fonts, whose map FontRegistry makes pango's default).
class SvgRenderer {
public:
    // The picture's own size in its units, or false when the data is not a readable SVG.
    static bool size(const std::vector<std::uint8_t>& svg, double& width, double& height);
    // Draws the picture at `scale` pixels per unit into premultiplied 0xAARRGGBB pixels of its scaled size
    // (rounded up); empty, with a diagnostic, when the data cannot be read.
    static std::vector<std::uint32_t> rasterize(const std::vector<std::uint8_t>& svg, double scale, int& pixelWidth,
                                                int& pixelHeight);
    // The same as a texture whose scale is `scale` (so its size in points is the picture's size); null on failure.
    static std::shared_ptr<Texture> toTexture(const std::vector<std::uint8_t>& svg, double scale);
};

}  // namespace vesk::platform
