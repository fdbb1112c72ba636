/*
 * Lays a text out through the shared drawing stack and forwards measuring and drawing to the
 * layout it gets back. The layout is made once, in the constructor, so a changed text or format
 * needs a new object.
 */
#include "platform/text/TextLayout.hpp"

namespace vesk::platform {

namespace {

// The format with its family list resolved against the registered fonts.
TextFormat resolved(const TextFormat& format, const FontRegistry& fonts) {
    // Works on a copy, so the caller's format keeps its family list as written.
    TextFormat out = format;
    out.font = fonts.resolve(format.font);
    return out;
}

}  // namespace

// Names are resolved by the same registry whose configuration lays out the text, so they match its
// fonts.
TextLayout::TextLayout(const std::string& text, const TextFormat& format, double wrapWidth, FontRegistry& fonts)
    : layout_(DrawingStack::get().layOut(text, resolved(format, fonts), wrapWidth, fonts.stackFonts())) {}

TextLayout::~TextLayout() = default;

int TextLayout::lineCount() const { return layout_->lineCount(); }

int TextLayout::missingGlyphs() const { return layout_->missingGlyphs(); }

std::string TextLayout::firstFamily() const { return layout_->firstFamily(); }

std::vector<std::uint32_t> TextLayout::render(double boxWidth, double boxHeight, double scale, double x, double y,
                                              int& pixelWidth, int& pixelHeight) const {
    return layout_->render(boxWidth, boxHeight, scale, x, y, pixelWidth, pixelHeight);
}

}  // namespace vesk::platform
