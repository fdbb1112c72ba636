/*
 * Keeps a text with its format and box, and caches two results: a layout made when first measured
 * and a texture made when first drawn. Setters that change the text, format or box drop both
 * through invalidate(), and the measuring methods rebuild the layout through layout(). render()
 * reuses the texture until its stepped scale changes, so merely moving the field draws no text
 * again.
 */
#include "platform/text/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.hpp"
#include "platform/text/TextLayout.hpp"

namespace vesk::platform {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxWidth_(std::max(0.0, width)),
      boxHeight_(std::max(0.0, height)) {}

// Defined here because the header only forward-declares TextLayout, and the unique_ptr needs the
// complete type to delete it.
TextField::~TextField() = default;

// Both caches go together, since the texture is a picture of the layout. A reference from layout()
// dangles after this call.
void TextField::invalidate() {
    layout_.reset();
    texture_.reset();
    changed();
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    if (mode == autoSize_) return;
    autoSize_ = mode;
    invalidate();
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w)) return;
    // The box is kept in the field's own space, so the scale is divided out: width 200 at scale 2
    // stores 100. A zero scale counts as 1 to avoid dividing by zero.
    const double s = std::abs(scaleX()) > 0.0 ? std::abs(scaleX()) : 1.0;
    boxWidth_ = std::max(0.0, w / s);
    invalidate();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double s = std::abs(scaleY()) > 0.0 ? std::abs(scaleY()) : 1.0;
    boxHeight_ = std::max(0.0, h / s);
    invalidate();
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        const bool wraps = wordWrap_ && (autoSize_ == TextFieldAutoSize::None || autoSize_ == TextFieldAutoSize::Vertical);
        // A wrap width of 0 means no wrapping, so a wrapping box is never passed as narrower than
        // 1 point. This reads boxWidth_ and not boxWidth(), which would call back into layout() in
        // the horizontal modes.
        layout_ = std::make_unique<TextLayout>(text_, format_, wraps ? std::max(1.0, boxWidth_) : 0.0);
    }
    return *layout_;
}

double TextField::boxWidth() const {
    if (autoSize_ == TextFieldAutoSize::Horizontal || autoSize_ == TextFieldAutoSize::Both) return layout().width();
    return boxWidth_;
}

double TextField::boxHeight() const {
    if (autoSize_ != TextFieldAutoSize::None) return layout().height();
    return boxHeight_;
}

Rectangle TextField::textBounds() const {
    const TextLayout& l = layout();
    const bool wraps = wordWrap_ && (autoSize_ == TextFieldAutoSize::None || autoSize_ == TextFieldAutoSize::Vertical);
    double x = l.left();
    // A text wider than its box gives negative free space: 120 in a box of 100 starts at -10 when
    // centred and at -20 when right-aligned.
    if (!wraps) {
        // Without a wrap width pango has nothing to align within: place the block in the box ourselves.
        const double free = boxWidth() - l.width();
        if (format_.align == TextAlign::Center) x = free / 2.0;
        if (format_.align == TextAlign::Right) x = free;
    }
    return {x, 0.0, l.width(), l.height()};
}

int TextField::numLines() const { return layout().lineCount(); }

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0.0, 0.0, boxWidth(), boxHeight()});
}

void TextField::render(Painter& painter) {
    if (text_.empty()) return;
    const Matrix& m = painter.matrix();
    const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // Drawn at the density shown, in steps of a quarter so that a running scale tween does not redraw each frame.
    const double scale = std::max(0.25, std::ceil(shown * 4.0 - 1e-6) / 4.0);
    if (!texture_ || scale != textureScale_) {
        const Rectangle bounds = textBounds();
        const TextLayout& l = layout();
        // Ink reaches a little beyond the logical box (accents, descenders, overhangs).
        const double margin = std::ceil(format_.size * 0.25);
        // Flooring x can move the left edge by almost a point, and the extra 1 in the width keeps
        // the right margin covered.
        textureArea_ = {std::floor(bounds.x - margin), -margin, std::ceil(bounds.width + 2 * margin + 1),
                        std::ceil(bounds.height + 2 * margin)};
        int pw = 0, ph = 0;
        // When wrapping, bounds.x equals l.left() and the two cancel; otherwise the field's own
        // alignment replaces the layout's.
        auto pixels = l.render(textureArea_.width, textureArea_.height, scale, bounds.x - l.left() - textureArea_.x,
                               -textureArea_.y, pw, ph);
        auto source = TextureSource::fromPixels(pw, ph, scale, std::move(pixels));
        texture_ = std::make_shared<Texture>(source, Rectangle{0, 0, pw / scale, ph / scale});
        textureScale_ = scale;
    }
    // The size comes from the texture, whose pixel counts are rounded up, so the picture is not
    // squeezed: 58 points at 1.25 need 73 pixels, or 58.4 points.
    Rectangle area{textureArea_.x, textureArea_.y, texture_->width(), texture_->height()};
    if (snap_ && m.b == 0.0 && m.c == 0.0 && m.a > 0.0 && m.d > 0.0) {
        // Move the picture so that its corner lands on a whole pixel of the target.
        const double px = m.a * area.x + m.tx;
        const double py = m.d * area.y + m.ty;
        area.x += (std::round(px) - px) / m.a;
        area.y += (std::round(py) - py) / m.d;
    }
    painter.drawRect(texture_.get(), area, 0xffffff, 1.0f);
}

void TextField::dispose() {
    texture_.reset();
    layout_.reset();
    DisplayObject::dispose();
}

}  // namespace vesk::platform
