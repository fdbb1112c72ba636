#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/text/TextFormat.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {



// The text of a control: a text, a format, word wrapping and a measured size. Every control that shows text
// makes its renderer through the kit-wide factory, which the theme sets; a renderer without a format shows
// nothing and measures 0 × 0.
class BaseTextRenderer : public Control {
public:
    // Makes a text renderer.
    using Factory = std::function<std::shared_ptr<BaseTextRenderer>()>;

    // The kit-wide factory of text renderers (the theme sets it).
    static inline Factory globalFactory;
    // A renderer from the kit-wide factory, else the kit's text-field renderer.
    static std::shared_ptr<BaseTextRenderer> create();

    // The text shown.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::shared_ptr<const TextFormat>& textFormat() const { return format_; }
    void setTextFormat(std::shared_ptr<const TextFormat> format);
    // Lines break at the renderer's width (its set width, else its maximum width).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // Only the app's registered fonts are used.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    // Glyphs land on whole pixels.
    bool snapToPixels() const { return snapToPixels_; }
    void setSnapToPixels(bool v);

    // The size the renderer's text needs when lines may be at most `maxWidth` wide (unbounded: infinity).
    Point measureText(double maxWidth = std::numeric_limits<double>::infinity()) { return measureTextOf(text_, maxWidth); }
    // The size any text would need in this renderer's format (a text input places its caret with it).
    virtual Point measureTextOf(const std::string& text, double maxWidth) = 0;

protected:
    void draw() override;
    // Shows the text in a box of the given size (the measured or set size).
    virtual void layoutText(double w, double h) = 0;

private:
    std::string text_;
    std::shared_ptr<const TextFormat> format_;
    bool wordWrap_ = false;
    bool embedFonts_ = true;
    bool snapToPixels_ = true;
};

}  // namespace vesk::platform
