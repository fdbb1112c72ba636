#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace vesk::platform {

// Turns what cairo drew into the pixel rows textures take.
class CairoPixels {
public:
    // The premultiplied 0xAARRGGBB pixels of an ARGB32 image surface, row after row with no padding; the surface is
    // destroyed (every caller is done with it here).
    static std::vector<std::uint32_t> take(cairo_surface_t* surface) {
        cairo_surface_flush(surface);
        const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(surface));
        const auto height = static_cast<std::size_t>(cairo_image_surface_get_height(surface));
        std::vector<std::uint32_t> out(width * height, 0u);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
        // Cairo pads its rows to a stride of its choosing.
        if (data != nullptr) {
            for (std::size_t row = 0; row < height; ++row) {
                std::memcpy(out.data() + row * width, data + row * stride, width * 4);
            }
        }
        cairo_surface_destroy(surface);
        return out;
    }
};

}  // namespace vesk::platform
