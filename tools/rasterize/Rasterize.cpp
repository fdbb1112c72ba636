// vesk-rasterize: renders one SVG picture to PNG files at one or more scale factors.
//
//   vesk-rasterize [--font FILE]... INPUT.svg SCALE=OUTPUT.png [SCALE=OUTPUT.png ...]
//
// The SVG's intrinsic size is its size in points; at scale s the PNG is that size times s,
// rounded to whole pixels. Text in the SVG is drawn with the given font files only, so the
// pictures look the same on every build machine.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "tools/rasterize/PngWriter.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One requested output: a scale factor and the PNG path it goes to.
struct Output {
    double scale = 1.0;    ///< pixels per point
    std::string path;      ///< where the PNG is written
};

// Makes pango (and so librsvg's text) use only the given font files.
bool installFonts(const std::vector<std::string>& files) {
    FcConfig* config = FcConfigCreate();
    for (const auto& file : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            std::fprintf(stderr, "vesk-rasterize: cannot register font %s\n", file.c_str());
            FcConfigDestroy(config);
            return false;
        }
    }
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (map == nullptr) {
        FcConfigDestroy(config);
        return false;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    g_object_unref(map);
    return true;
}

// Renders the handle at one scale into a PNG; false (with a message) on any failure.
bool render(RsvgHandle* handle, double widthPt, double heightPt, const Output& out) {
    const int w = std::max(1, static_cast<int>(std::lround(widthPt * out.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(heightPt * out.scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(w), static_cast<double>(h)};
    GError* error = nullptr;
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
    if (!ok) {
        std::fprintf(stderr, "vesk-rasterize: cannot render at %gx: %s\n", out.scale,
                     error != nullptr ? error->message : "unknown error");
        g_clear_error(&error);
    }
    cairo_destroy(cr);
    if (ok) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(out.path).parent_path(), ec);
        const std::string tmp = out.path + ".tmp";
        ok = vesk::tools::writePng(surface, tmp);
        if (ok) {
            std::filesystem::rename(tmp, out.path, ec);
            ok = !ec;
        }
        if (!ok) {
            std::fprintf(stderr, "vesk-rasterize: cannot write %s\n", out.path.c_str());
        }
    }
    cairo_surface_destroy(surface);
    return ok;
}

// Parses "SCALE=PATH"; false when the text is not of that form or the scale is not positive.
bool parseOutput(const std::string& arg, Output& out) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == arg.size()) {
        return false;
    }
    char* end = nullptr;
    const std::string number = arg.substr(0, eq);
    out.scale = std::strtod(number.c_str(), &end);
    out.path = arg.substr(eq + 1);
    return end != nullptr && *end == '\0' && out.scale > 0.0 && std::isfinite(out.scale);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> fonts;
    std::string input;
    std::vector<Output> outputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc) {
            fonts.emplace_back(argv[++i]);
        } else if (input.empty()) {
            input = arg;
        } else {
            Output out;
            if (!parseOutput(arg, out)) {
                std::fprintf(stderr, "vesk-rasterize: bad output '%s' (want SCALE=FILE.png)\n", arg.c_str());
                return 2;
            }
            outputs.push_back(out);
        }
    }
    if (input.empty() || outputs.empty()) {
        std::fprintf(stderr, "usage: vesk-rasterize [--font FILE]... INPUT.svg SCALE=OUTPUT.png...\n");
        return 2;
    }
    if (!fonts.empty() && !installFonts(fonts)) {
        return 1;
    }

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(input.c_str(), &error);
    if (handle == nullptr) {
        std::fprintf(stderr, "vesk-rasterize: cannot read %s: %s\n", input.c_str(),
                     error != nullptr ? error->message : "unknown error");
        g_clear_error(&error);
        return 1;
    }
    double widthPt = 0.0;
    double heightPt = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &widthPt, &heightPt) || widthPt <= 0.0 ||
        heightPt <= 0.0) {
        std::fprintf(stderr, "vesk-rasterize: %s needs a width and height on its svg element\n",
                     input.c_str());
        g_object_unref(handle);
        return 1;
    }
    int status = 0;
    for (const auto& out : outputs) {
        if (!render(handle, widthPt, heightPt, out)) {
            std::fprintf(stderr, "vesk-rasterize: failed on %s\n", input.c_str());
            status = 1;
        }
    }
    g_object_unref(handle);
    return status;
}
