#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/stack/VectorPath.hpp"
#include "platform/text/TextFormat.hpp"

typedef struct _PangoFontMap PangoFontMap;

namespace vesk::platform {

// What the program asks of the libraries that lay out text and draw vector pictures and PNG files (pango, cairo,
// fontconfig and the thirty libraries under them). On a desktop system they are loaded apart, when first needed:
// kept out of the program's own list of libraries, they cost the start nothing before the first picture, and the
// GPU driver, which looks its symbols up through that list, does not walk them either. Elsewhere they are linked
// in. Either way `get()` gives the one stack; when the libraries cannot be loaded it says so once and gives a stack
// that draws nothing and decodes nothing, so that the program still runs.
class DrawingStack {
public:
    // One font configuration: the fonts registered in it, and the font map that finds them.
    class Fonts {
    public:
        virtual ~Fonts() = default;
        // Registers a font file; gives its family, or "" after a diagnostic.
        virtual std::string addFile(const std::string& path) = 0;
        // The families the font map finds.
        virtual std::vector<std::string> families() = 0;
        // The font map, made again after a font was added.
        virtual PangoFontMap* fontMap() = 0;
    };

    // A text laid out in one style, and its size in points.
    class Layout {
    public:
        virtual ~Layout() = default;
        double width = 0.0;
        double height = 0.0;
        double left = 0.0;
        virtual int lineCount() const = 0;
        virtual int missingGlyphs() const = 0;
        // The family of the first run: the one actually drawn.
        virtual std::string firstFamily() const = 0;
        // Draws the text at (x, y) into a box of points at a scale; gives premultiplied 0xAARRGGBB pixels.
        virtual std::vector<std::uint32_t> render(double boxWidth, double boxHeight, double scale, double x, double y,
                                                  int& pixelWidth, int& pixelHeight) const = 0;
    };

    virtual ~DrawingStack() = default;

    static DrawingStack& get();
#if defined(VESK_DRAWING_MODULE)
    // The library loaded from the first of `paths` that has it; the stand-in, after a diagnostic, when none does.
    static DrawingStack& loadFrom(const std::vector<std::filesystem::path>& paths);
#endif

    // A configuration of no fonts but the ones added. The default one is also fontconfig's and pango's own.
    virtual std::unique_ptr<Fonts> makeFonts(bool isDefault) = 0;
    // The file of the first of the families that the system's own configuration finds, or "".
    virtual std::string systemFontFile(const std::vector<std::string>& families) = 0;
    // Lays a text out in `format`, whose font is a list of families that `fonts` has; wraps at `wrapWidth` when
    // it is above 0.
    virtual std::unique_ptr<Layout> layOut(const std::string& text, const TextFormat& format, double wrapWidth,
                                           Fonts& fonts) = 0;
    // Rasterises a drawing (see VectorDrawing::rasterize).
    virtual std::vector<std::uint32_t> rasterize(const VectorPath& path, int pixelWidth, int pixelHeight,
                                                 double scale, bool opaque) = 0;
    // Decodes a checked PNG into premultiplied 0xAARRGGBB pixels; false, with the reason, when it cannot.
    virtual bool decodePng(const std::uint8_t* data, std::size_t size, int& width, int& height,
                           std::vector<std::uint32_t>& pixels, std::string& why) = 0;
    // Writes opaque 0x..RRGGBB pixels as a PNG file; false, with the reason, when it cannot.
    virtual bool writePng(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height,
                          std::string& why) = 0;
};

}  // namespace vesk::platform

// The stack's one entry point, the only name the loaded library shows.
extern "C" vesk::platform::DrawingStack* vesk_drawing_stack();
