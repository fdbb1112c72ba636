/*
 * Reads SVG data with librsvg, works out its size, draws it onto a cairo image surface and hands
 * the pixels on, if wanted as a texture. Every path that opens a picture must unref its handle,
 * and an empty pixel vector is how rasterize tells toTexture that it failed.
 */
#include "platform/draw/SvgRenderer.hpp"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>

#include "platform/display/Texture.hpp"
#include "platform/draw/CairoPixels.hpp"
#include "platform/text/FontRegistry.hpp"

namespace vesk::platform {

namespace {

// Reads a picture; null, with a diagnostic, when it cannot.
RsvgHandle* open(const std::vector<std::uint8_t>& svg) {
    if (svg.empty()) return nullptr;
    // Text in the picture is laid out with pango's default map: make it ours before librsvg first asks for it.
    FontRegistry::main().fontMap();
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(svg.data(), svg.size(), &error);
    if (handle == nullptr) {
        std::fprintf(stderr, "svg: cannot read the picture: %s\n", error != nullptr ? error->message : "unknown error");
        if (error != nullptr) g_error_free(error);
    }
    return handle;
}

// Prefers the size the document states in pixels. When that is not available or not positive, it
// measures the whole document (the null id) and takes the logical rectangle. The outputs mean
// something only when the result is true.
bool intrinsicSize(RsvgHandle* handle, double& w, double& h) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return true;
    RsvgRectangle ink{}, logical{};
    if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
        w = logical.width;
        h = logical.height;
        return w > 0 && h > 0;
    }
    return false;
}

}  // namespace

bool SvgRenderer::size(const std::vector<std::uint8_t>& svg, double& width, double& height) {
    RsvgHandle* handle = open(svg);
    if (handle == nullptr) return false;
    const bool ok = intrinsicSize(handle, width, height);
    g_object_unref(handle);
    return ok;
}

std::vector<std::uint32_t> SvgRenderer::rasterize(const std::vector<std::uint8_t>& svg, double scale,
                                                  int& pixelWidth, int& pixelHeight) {
    // Cleared first, so that the early returns with no pixels also report a size of 0 by 0.
    pixelWidth = pixelHeight = 0;
    RsvgHandle* handle = open(svg);
    if (handle == nullptr) return {};
    double w = 0, h = 0;
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones.
    if (!intrinsicSize(handle, w, h) || !(scale > 0.0)) {
        std::fprintf(stderr, "svg: the picture has no size\n");
        g_object_unref(handle);
        return {};
    }
    // The small subtraction absorbs floating-point noise: 21.0000000001 gives 21 rather than 22,
    // while 21.2 still gives 22. The minimum of 1 keeps a tiny picture from getting an empty
    // surface.
    pixelWidth = std::max(1, static_cast<int>(std::ceil(w * scale - 1e-6)));
    pixelHeight = std::max(1, static_cast<int>(std::ceil(h * scale - 1e-6)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* cr = cairo_create(surface);
    // The viewport keeps the unrounded size, so the picture is not stretched to the rounded-up
    // bitmap; its last column or row may be only partly covered.
    RsvgRectangle viewport{0, 0, w * scale, h * scale};
    GError* error = nullptr;
    // A failed draw is reported but does not end the call: the surface is still turned into pixels
    // of the full size.
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        std::fprintf(stderr, "svg: cannot draw the picture: %s\n", error != nullptr ? error->message : "unknown error");
        if (error != nullptr) g_error_free(error);
    }
    cairo_destroy(cr);
    g_object_unref(handle);
    // The surface is not destroyed here because take() does that after copying the rows.
    return CairoPixels::take(surface);
}

std::shared_ptr<Texture> SvgRenderer::toTexture(const std::vector<std::uint8_t>& svg, double scale) {
    int w = 0, h = 0;
    auto pixels = rasterize(svg, scale, w, h);
    if (pixels.empty()) return nullptr;
    return Texture::fromPixels(w, h, scale, std::move(pixels));
}

}  // namespace vesk::platform
