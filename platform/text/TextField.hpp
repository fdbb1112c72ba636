#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/TextFormat.hpp"

namespace vesk::platform {

class TextLayout;

// How a text field's box follows its text.
enum class TextFieldAutoSize {
    None,        // the box keeps its size
    Horizontal,  // one line per paragraph; the box is as wide and high as the text
    Vertical,    // the text wraps to the box's width; the box is as high as the text
    Both,        // as Horizontal
};

// A text in a box of its own space: laid out with pango (wrapped to the box's width unless told otherwise,
// lines aligned within the box), measured before it is drawn, and drawn by cairo into a texture at the pixel
// density it is shown at. Unrotated text is placed on whole pixels so that it stays sharp.
class TextField : public DisplayObject {
public:
    // A box of a size in points showing a text in a format.
    TextField(double width, double height, std::string text = "", TextFormat format = {});
    ~TextField() override;

    // The text and its format; a change draws the text again.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    // Wrapping to the box's width (on by default).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    bool snapToPixels() const { return snap_; }
    void setSnapToPixels(bool on) { snap_ = on; changed(); }

    // The box's size in the parent's space; setting it changes the box, not the scale.
    void setWidth(double w) override;
    void setHeight(double h) override;
    // The box in the field's own space.
    double boxWidth() const;
    double boxHeight() const;

    // Where the text lies within the box, in the field's own space.
    Rectangle textBounds() const;
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }
    int numLines() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

    // The texture last drawn (for checks); null before the first drawing.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    void invalidate();
    const TextLayout& layout() const;

    std::string text_;
    TextFormat format_;
    double boxWidth_;
    double boxHeight_;
    bool wordWrap_ = true;
    bool snap_ = true;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    mutable std::unique_ptr<TextLayout> layout_;
    std::shared_ptr<Texture> texture_;
    double textureScale_ = 0.0;
    Rectangle textureArea_;
};

}  // namespace vesk::platform
