#include "platform/text/TextLayout.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/CairoPixels.hpp"

namespace vesk::platform {

namespace {

// One context for every layout: metrics without hinting, 1 device unit per point.
PangoContext* sharedContext(FontRegistry& fonts) {
    static PangoFontMap* map = nullptr;
    static PangoContext* context = nullptr;
    PangoFontMap* current = fonts.fontMap();
    if (context == nullptr || map != current) {
        if (context != nullptr) g_object_unref(context);
        map = current;
        context = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 72.0);
        pango_context_set_round_glyph_positions(context, FALSE);
    }
    return context;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextFormat& format, double wrapWidth, FontRegistry& fonts)
    : format_(format) {
    layout_ = pango_layout_new(sharedContext(fonts));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, fonts.resolve(format.font).c_str());
    const double size = format.size > 0.0 && std::isfinite(format.size) ? format.size : 12.0;
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);
    // Invalid UTF-8 would make pango complain and draw nothing; it is shown with replacement marks instead.
    if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) {
        pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    } else {
        gchar* fixed = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
        pango_layout_set_text(layout_, fixed, -1);
        g_free(fixed);
    }
    if (format.leading != 0.0 && std::isfinite(format.leading)) {
        pango_layout_set_spacing(layout_, static_cast<int>(std::lround(format.leading * PANGO_SCALE)));
    }
    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (format.align == TextAlign::Center) align = PANGO_ALIGN_CENTER;
    if (format.align == TextAlign::Right) align = PANGO_ALIGN_RIGHT;
    if (wrapWidth > 0.0 && std::isfinite(wrapWidth)) {
        pango_layout_set_width(layout_, static_cast<int>(std::floor(wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout_, align);
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    width_ = static_cast<double>(logical.width) / PANGO_SCALE;
    height_ = static_cast<double>(logical.height) / PANGO_SCALE;
    left_ = static_cast<double>(logical.x) / PANGO_SCALE;
}

TextLayout::~TextLayout() {
    if (layout_ != nullptr) g_object_unref(layout_);
}

int TextLayout::lineCount() const { return pango_layout_get_line_count(layout_); }

int TextLayout::missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_); }

std::string TextLayout::firstFamily() const {
    PangoLayoutIter* iter = pango_layout_get_iter(layout_);
    std::string family;
    if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) {
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        if (const char* f = pango_font_description_get_family(d)) family = f;
        pango_font_description_free(d);
    }
    pango_layout_iter_free(iter);
    return family;
}

std::vector<std::uint32_t> TextLayout::render(double boxWidth, double boxHeight, double scale, double x, double y,
                                              int& pixelWidth, int& pixelHeight) const {
    scale = scale > 0.0 ? scale : 1.0;
    pixelWidth = std::max(1, static_cast<int>(std::ceil(boxWidth * scale - 1e-6)));
    pixelHeight = std::max(1, static_cast<int>(std::ceil(boxHeight * scale - 1e-6)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight), 0u);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    const std::uint32_t c = format_.color;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_update_layout(cr, layout_);
    pango_cairo_show_layout(cr, layout_);
    cairo_destroy(cr);
    return CairoPixels::take(surface);
}

}  // namespace vesk::platform
