// Fonts through fontconfig, text laid out by pango and drawn by cairo.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/draw/CairoPixels.hpp"
#include "platform/stack/cairo/CairoStack.hpp"

namespace vesk::platform {

namespace {

// An empty configuration (no system folders, no aliases): only the app's files get into it. The default one is
// also made fontconfig's current one: pango's font map warms fontconfig up on a thread of its own, which would
// otherwise load the system's whole configuration and font caches that nothing here uses.
class PangoFonts final : public DrawingStack::Fonts {
public:
    // The configuration is made current here, before fontMap() can create the first map.
    explicit PangoFonts(bool isDefault) : config_(FcConfigCreate()), isDefault_(isDefault) {
        if (isDefault_) FcConfigSetCurrent(config_);
    }

    ~PangoFonts() override {
        // The map is made on first demand, so there may be none to release.
        if (fontMap_ != nullptr) g_object_unref(fontMap_);
        // The map holds its own reference to the configuration.
        FcConfigDestroy(config_);
    }

    // Reads the family name from the file first and registers the file only when it has one. Every
    // failure gives "" and leaves the current font map in use.
    std::string addFile(const std::string& path) override {
        int count = 0;
        // Index 0 asks for the first face, so a collection of several faces is named after that
        // one.
        FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
        if (pattern == nullptr) {
            std::fprintf(stderr, "fonts: %s is not a font file\n", path.c_str());
            return "";
        }
        FcChar8* family = nullptr;
        std::string name;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
            // The string belongs to the pattern, so it is copied before the pattern is destroyed.
            name = reinterpret_cast<const char*>(family);
        }
        FcPatternDestroy(pattern);
        if (name.empty() || !FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            std::fprintf(stderr, "fonts: cannot register %s\n", path.c_str());
            return "";
        }
        // The font map caches what it found: a new one is made when next asked for.
        mapStale_ = true;
        return name;
    }

    std::vector<std::string> families() override {
        PangoFontFamily** list = nullptr;
        int n = 0;
        // Going through fontMap() makes fonts added just before show up in the list.
        pango_font_map_list_families(fontMap(), &list, &n);
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.emplace_back(pango_font_family_get_name(list[i]));
        // Only the array is the caller's to free; the families in it belong to the map.
        g_free(list);
        return out;
    }

    // The pointer is borrowed. After another addFile(), the next call releases this map and
    // returns a different one, so whoever keeps it longer needs a reference of their own.
    PangoFontMap* fontMap() override {
        if (fontMap_ == nullptr || mapStale_) {
            if (fontMap_ != nullptr) g_object_unref(fontMap_);
            // The FreeType kind is asked for because it is the one built on fontconfig, which the
            // cast on the next line relies on.
            fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
            mapStale_ = false;
            // librsvg lays out SVG text with pango's default map; the default is per thread, and pictures are
            // drawn on the thread that draws text.
            if (isDefault_) pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(fontMap_));
        }
        return fontMap_;
    }

private:
    // Owned by this object from construction to destruction.
    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    // Set by a successful addFile(), cleared when fontMap() has made a new map.
    bool mapStale_ = true;
    bool isDefault_ = true;
};

// One context for every layout: metrics without hinting, 1 device unit per point.
PangoContext* sharedContext(DrawingStack::Fonts& fonts) {
    static PangoFontMap* map = nullptr;
    static PangoContext* context = nullptr;
    // Asked for at each layout, so that a font registered since the last one leads to a new map
    // and thus a new context.
    PangoFontMap* current = fonts.fontMap();
    // The context holds a reference to its map, so the old map stays alive while its address is
    // compared, and a new one cannot turn up at the same address. Using two Fonts in turn makes a
    // new context at each switch.
    if (context == nullptr || map != current) {
        // Layouts made earlier hold their own reference to the old context and can still be drawn.
        if (context != nullptr) g_object_unref(context);
        map = current;
        context = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit glyphs and their advances to whole pixels. Without it widths grow
        // evenly with the scale, so a text measured in points keeps its proportions when drawn
        // larger.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        // Pango has taken a copy of the options.
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 72.0);
        // Keeps fractions of a unit in glyph positions; rounding them would show as uneven spacing
        // once the text is scaled up.
        pango_context_set_round_glyph_positions(context, FALSE);
    }
    return context;
}

// Lays the text out once, in the constructor, and measures it in points; render() can then draw
// the same layout at different scales. The colour is kept beside the layout because it is applied
// to the cairo context only when drawing.
class PangoLayoutText final : public DrawingStack::Layout {
public:
    PangoLayoutText(const std::string& text, const TextFormat& format, double wrapWidth, DrawingStack::Fonts& fonts)
        : color_(format.color) {
        layout_ = pango_layout_new(sharedContext(fonts));
        PangoFontDescription* desc = pango_font_description_new();
        // The name may be a list separated by commas; pango turns to later families for glyphs
        // that earlier ones lack.
        pango_font_description_set_family(desc, format.font.c_str());
        // A size that is zero, negative, infinite or not a number becomes 12.
        const double size = format.size > 0.0 && std::isfinite(format.size) ? format.size : 12.0;
        // Pango counts in units of 1/1024, so size 12 is passed as 12288. An absolute size does
        // not depend on the context's resolution.
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout_, desc);
        pango_font_description_free(desc);
        // Invalid UTF-8 would make pango complain and draw nothing; it is shown with replacement marks instead.
        if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) {
            // The length is passed along, and an empty text is valid. A zero byte inside the text
            // fails the check above and goes the other way.
            pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
        } else {
            gchar* fixed = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
            pango_layout_set_text(layout_, fixed, -1);
            g_free(fixed);
        }
        // Leading is extra space between lines, in points, and may be negative: 1.5 becomes 1536
        // units.
        if (format.leading != 0.0 && std::isfinite(format.leading)) {
            pango_layout_set_spacing(layout_, static_cast<int>(std::lround(format.leading * PANGO_SCALE)));
        }
        PangoAlignment align = PANGO_ALIGN_LEFT;
        if (format.align == TextAlign::Center) align = PANGO_ALIGN_CENTER;
        if (format.align == TextAlign::Right) align = PANGO_ALIGN_RIGHT;
        // With no usable width the lines break only where the text itself breaks them, and
        // alignment works against the longest line.
        if (wrapWidth > 0.0 && std::isfinite(wrapWidth)) {
            pango_layout_set_width(layout_, static_cast<int>(std::floor(wrapWidth * PANGO_SCALE)));
            // Breaks between words, and inside a word only when it is too long for a line by
            // itself.
            pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_alignment(layout_, align);
        PangoRectangle logical;
        // The logical box is measured, with line heights and advances, rather than the inked area.
        // Its x is the offset of the text in the wrap width: a line of 40 points centred in 100
        // gives `left` 30 and `width` 40.
        pango_layout_get_extents(layout_, nullptr, &logical);
        width = static_cast<double>(logical.width) / PANGO_SCALE;
        height = static_cast<double>(logical.height) / PANGO_SCALE;
        left = static_cast<double>(logical.x) / PANGO_SCALE;
    }

    ~PangoLayoutText() override { g_object_unref(layout_); }

    // The destructor releases `layout_`, so two copies would release the same reference twice.
    PangoLayoutText(const PangoLayoutText&) = delete;
    PangoLayoutText& operator=(const PangoLayoutText&) = delete;

    int lineCount() const override { return pango_layout_get_line_count(layout_); }

    int missingGlyphs() const override { return pango_layout_get_unknown_glyphs_count(layout_); }

    // Tells which font pango really chose, which may differ from the one asked for. When the first
    // line has no run, as in an empty text, the result is "".
    std::string firstFamily() const override {
        PangoLayoutIter* iter = pango_layout_get_iter(layout_);
        std::string family;
        if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) {
            PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
            // The name belongs to `d` and is copied before `d` is freed.
            if (const char* f = pango_font_description_get_family(d)) family = f;
            pango_font_description_free(d);
        }
        pango_layout_iter_free(iter);
        return family;
    }

    std::vector<std::uint32_t> render(double boxWidth, double boxHeight, double scale, double x, double y,
                                      int& pixelWidth, int& pixelHeight) const override {
        // The comparison also fails for a scale that is not a number, which then becomes 1.
        scale = scale > 0.0 ? scale : 1.0;
        // Part of a pixel counts as a whole one, but a tiny rounding error does not: 100.2 pixels
        // give 101, 100.0000001 give 100.
        pixelWidth = std::max(1, static_cast<int>(std::ceil(boxWidth * scale - 1e-6)));
        pixelHeight = std::max(1, static_cast<int>(std::ceil(boxHeight * scale - 1e-6)));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            // On failure the caller still gets a transparent picture that matches the reported
            // width and height.
            return std::vector<std::uint32_t>(
                static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight), 0u);
        }
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, scale, scale);
        const std::uint32_t c = color_;
        cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
        // The position is in points because the scale is already set; it is where the top left
        // corner of the layout goes.
        cairo_move_to(cr, x, y);
        // Gives pango the scale of this context, as the layout may last have been used with
        // another one.
        pango_cairo_update_layout(cr, layout_);
        pango_cairo_show_layout(cr, layout_);
        cairo_destroy(cr);
        return CairoPixels::take(surface);
    }

private:
    PangoLayout* layout_ = nullptr;
    std::uint32_t color_ = 0;
};

}  // namespace

std::unique_ptr<DrawingStack::Fonts> makePangoFonts(bool isDefault) { return std::make_unique<PangoFonts>(isDefault); }

// Tries the names in order and stops at the first that yields a file. Neither the app's own
// configuration nor its font maps are touched.
std::string findSystemFont(const std::vector<std::string>& families) {
    // The system's own configuration, read only for this look-up.
    FcConfig* system = FcInitLoadConfigAndFonts();
    std::string file;
    for (const auto& wanted : families) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str()));
        // Matching needs both substitutions first: this one applies the system's rules and
        // aliases, the next fills in properties left unset.
        FcConfigSubstitute(system, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(system, pattern, &result);
        FcChar8* path = nullptr;
        if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            // The path lies inside `found`, so it is copied before that pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        if (found != nullptr) FcPatternDestroy(found);
        FcPatternDestroy(pattern);
        if (!file.empty()) break;
    }
    if (system != nullptr) FcConfigDestroy(system);
    return file;
}

// `fonts` is needed only while the layout is being made; the layout keeps no reference to it.
std::unique_ptr<DrawingStack::Layout> layOutWithPango(const std::string& text, const TextFormat& format,
                                                      double wrapWidth, DrawingStack::Fonts& fonts) {
    return std::make_unique<PangoLayoutText>(text, format, wrapWidth, fonts);
}

}  // namespace vesk::platform
