/*
 * Converts a cairo surface to plain PNG rows in memory, then has libpng compress them into a file.
 * A scan of the alpha first chooses three or four bytes a pixel, and the conversion, the row
 * length and the PNG header must all follow that one choice. The file is opened only once the
 * whole buffer is ready, and it is removed again if encoding or closing fails.
 */
#include "tools/rasterize/PngWriter.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace vesk::tools {

namespace {

bool allOpaque(const unsigned char* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Cairo keeps a pixel as one 32-bit integer in native byte order, so the shift finds
            // the alpha on either endianness. One translucent pixel settles the answer.
            if ((row[x] >> 24) != 0xffu) return false;
        }
    }
    return true;
}

// One row as PNG bytes, with cairo's rounding when taking the alpha out of the colours.
void convertRow(const std::uint32_t* pixels, int width, bool opaque, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = pixels[x];
        const std::uint32_t a = p >> 24;
        std::uint32_t r = (p >> 16) & 0xffu;
        std::uint32_t g = (p >> 8) & 0xffu;
        std::uint32_t b = p & 0xffu;
        // At alpha 255 the rounding below would give back the same colours, so skipping it changes
        // nothing.
        if (opaque) {
            *out++ = static_cast<unsigned char>(r);
            *out++ = static_cast<unsigned char>(g);
            *out++ = static_cast<unsigned char>(b);
            continue;
        }
        // Keeps the division below from dividing by zero; a fully transparent pixel is written as
        // four zero bytes.
        if (a == 0) {
            r = g = b = 0;
        } else {
            // Adding half of the alpha rounds to nearest: colour 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. A premultiplied colour is at most its alpha, so the result stays
            // within 255.
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        *out++ = static_cast<unsigned char>(r);
        *out++ = static_cast<unsigned char>(g);
        *out++ = static_cast<unsigned char>(b);
        *out++ = static_cast<unsigned char>(a);
    }
}

// libpng reports errors by a long jump: nothing here needs a destructor to run across it.
bool encode(std::FILE* file, const std::vector<unsigned char>& bytes, int width, int height, bool opaque) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call comes back here with a non-zero value, so this must stand
    // before those calls. Neither pointer is reassigned between here and such a jump, so both can
    // still be freed.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // Must equal the row length writePng laid the buffer out with, or rows would be read from the
    // wrong offsets.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (opaque ? 3 : 4);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, bytes.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        return false;
    }
    // Finishes any pending drawing before the pixels are read straight from memory.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (data == nullptr || width <= 0 || height <= 0) return false;

    const bool opaque = allOpaque(data, width, height, stride);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (opaque ? 3 : 4);
    std::vector<unsigned char> bytes(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        convertRow(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride), width,
                   opaque, bytes.data() + static_cast<std::size_t>(y) * rowBytes);
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool encoded = encode(file, bytes, width, height, opaque);
    // The file is closed even after a failed encode. Buffered bytes may reach the disk only here,
    // so a full disk can show up as a failed close.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace vesk::tools
