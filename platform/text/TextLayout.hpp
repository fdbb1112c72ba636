#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stack/DrawingStack.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/text/TextFormat.hpp"

namespace vesk::platform {

class Texture;

// One text laid out by pango with the registered fonts: measured in points before anything is drawn, and drawn
// by cairo into premultiplied pixels at any scale. Hinting is off, so the size in points is the same at every
// scale factor. With a wrap width the lines break between words (inside a word only when it is longer than a
// line) and are aligned within that width; without one the text keeps its own lines.
class TextLayout {
public:
    // `wrapWidth` in points; 0 or less: no wrapping.
    TextLayout(const std::string& text, const TextFormat& format, double wrapWidth = 0.0,
               FontRegistry& fonts = FontRegistry::main());
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The size of the laid-out text in points (the ink may reach a little beyond it).
    double width() const { return layout_->width; }
    double height() const { return layout_->height; }
    // Left edge of the text within the wrap width (the offset alignment gives it).
    double left() const { return layout_->left; }
    int lineCount() const;
    // Letters that no registered font has (drawn as boxes).
    int missingGlyphs() const;
    // The family pango chose for the first letter (for checks).
    std::string firstFamily() const;

    // Draws the text into a transparent bitmap of `boxWidth` x `boxHeight` points at `scale` pixels a point, at
    // (`x`, `y`) points; gives premultiplied 0xAARRGGBB pixels of ceil(box x scale) size.
    std::vector<std::uint32_t> render(double boxWidth, double boxHeight, double scale, double x, double y,
                                      int& pixelWidth, int& pixelHeight) const;

private:
    std::unique_ptr<DrawingStack::Layout> layout_;
};

}  // namespace vesk::platform
