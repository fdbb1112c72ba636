#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace vesk::platform {

// Turns what cairo drew into the pixel rows textures take.
class CairoPixels {
public:
    // The premultiplied 0xAARRGGBB pixels of an ARGB32 image surface, row after row with no padding; the surface is
    // destroyed (every caller is done with it here).
    static std::vector<std::uint32_t> take(cairo_surface_t* surface);
};

}  // namespace vesk::platform
