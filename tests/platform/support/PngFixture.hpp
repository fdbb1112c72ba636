#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vesk::platform::test {

// The bytes of a w x h PNG of one straight (not premultiplied) colour 0xAARRGGBB, written by cairo; empty when
// cairo cannot make it.
inline std::vector<std::uint8_t> pngOfColor(int w, int h, std::uint32_t argb) {
    // Cairo holds premultiplied pixels and writes them back out straight.
    const std::uint32_t a = argb >> 24;
    const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    const std::uint32_t premultiplied =
        (a << 24) | (times((argb >> 16) & 0xff) << 16) | (times((argb >> 8) & 0xff) << 8) | times(argb & 0xff);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    std::vector<std::uint8_t> out;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        unsigned char* rows = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) row[x] = premultiplied;
        }
        cairo_surface_mark_dirty(surface);
        const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
            auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
            bytes.insert(bytes.end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        };
        if (cairo_surface_write_to_png_stream(surface, append, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    }
    cairo_surface_destroy(surface);
    return out;
}

// Writes such a PNG to a file, making its folder; false when it cannot.
inline bool writePngOfColor(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
    const auto bytes = pngOfColor(w, h, argb);
    if (bytes.empty()) return false;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace vesk::platform::test
