// The drawing stack on cairo: PNG files read and written, and the entry point that hands out the stack.
#include "platform/stack/cairo/CairoStack.hpp"

#include <cairo.h>

#include <cstring>

namespace vesk::platform {

namespace {

// Feeds cairo's PNG reader from memory.
struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

cairo_status_t readFromMemory(void* closure, unsigned char* out, unsigned int length) {
    auto& reader = *static_cast<MemoryReader*>(closure);
    if (reader.size - reader.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader.data + reader.at, length);
    reader.at += length;
    return CAIRO_STATUS_SUCCESS;
}

class CairoStack final : public DrawingStack {
public:
    std::unique_ptr<Fonts> makeFonts(bool isDefault) override { return makePangoFonts(isDefault); }

    std::string systemFontFile(const std::vector<std::string>& families) override { return findSystemFont(families); }

    std::unique_ptr<Layout> layOut(const std::string& text, const TextFormat& format, double wrapWidth,
                                   Fonts& fonts) override {
        return layOutWithPango(text, format, wrapWidth, fonts);
    }

    std::vector<std::uint32_t> rasterize(const VectorPath& path, int pixelWidth, int pixelHeight, double scale,
                                         bool opaque) override {
        return rasterizePath(path, pixelWidth, pixelHeight, scale, opaque);
    }

    // Cairo's reader keeps libpng's warnings and errors to itself, so a file troubles standard error once at
    // most, in the caller's words.
    bool decodePng(const std::uint8_t* data, std::size_t size, int& w, int& h, std::vector<std::uint32_t>& pixels,
                   std::string& why) override {
        MemoryReader reader{data, size};
        cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&readFromMemory, &reader);
        const cairo_status_t status = cairo_surface_status(surface);
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        if (status != CAIRO_STATUS_SUCCESS || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
            // Cairo reports every decoding error of libpng as running out of memory, so its status says nothing.
            why = status != CAIRO_STATUS_SUCCESS ? "its picture data cannot be decoded"
                                                 : "its pixels are of a kind not drawn here";
            cairo_surface_destroy(surface);
            return false;
        }
        cairo_surface_flush(surface);
        w = cairo_image_surface_get_width(surface);
        h = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* rows = cairo_image_surface_get_data(surface);
        // Cairo's pixels are premultiplied already; RGB24 leaves the top byte unset.
        const std::uint32_t fill = format == CAIRO_FORMAT_RGB24 ? 0xff000000u : 0u;
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = row[x] | fill;
        }
        cairo_surface_destroy(surface);
        return true;
    }

    bool writePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int w, int h,
                  std::string& why) override {
        if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
            why = "no pixels";
            return false;
        }
        // Opaque pixels are written as they are seen, without an alpha channel. Cairo only reads them.
        auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
        cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, w, h, w * 4);
        cairo_status_t status = cairo_surface_status(surface);
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            why = cairo_status_to_string(status);
            return false;
        }
        return true;
    }
};

}  // namespace

}  // namespace vesk::platform

extern "C" __attribute__((visibility("default"))) vesk::platform::DrawingStack* vesk_drawing_stack() {
    static vesk::platform::CairoStack stack;
    return &stack;
}
