/*
 * Draws one line of editable text with a caret, from content handed in by its owner through
 * setContent. Setters only store and invalidate; draw joins text and composition, places both
 * parts and clips them to the control. The measuring methods create the parts themselves, so they
 * can be called before the first draw.
 */
#include "platform/ui/TextEditor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/Quad.hpp"
#include "platform/ui/Utf8.hpp"

namespace vesk::platform {

void TextEditor::setTextFormat(std::shared_ptr<const TextFormat> format) {
    if (format == format_) return;
    format_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextEditor::setContent(const std::string& text, std::size_t caret, const std::string& composition) {
    if (text == text_ && caret == caretIndex_ && composition == composition_) return;
    text_ = text;
    // The caret counts characters as Utf8::length does, and one past the end is pulled back to the
    // end.
    caretIndex_ = std::min(caret, Utf8::length(text));
    composition_ = composition;
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextEditor::setShowCaret(bool v) {
    if (v == showCaret_) return;
    showCaret_ = v;
    invalidate(INVALIDATION_FLAG_STATE);
}

void TextEditor::ensureParts() {
    if (!renderer_) {
        renderer_ = BaseTextRenderer::create();
        if (renderer_) {
            renderer_->setTouchable(false);
            addChild(renderer_);
        }
    }
    if (!caret_) {
        caret_ = std::make_shared<Quad>(1.0, 1.0, 0x000000);
        caret_->setTouchable(false);
        addChild(caret_);
    }
}

double TextEditor::lineHeight() {
    ensureParts();
    if (!renderer_) return 0.0;
    renderer_->setTextFormat(format_);
    // Measuring a fixed sample gives a line height even when the text is empty.
    return renderer_->measureTextOf("Ag", std::numeric_limits<double>::infinity()).y;
}

// Finds the caret place nearest to x, counted from the start of the text, by measuring every
// prefix. With prefix widths 0, 10 and 20, an x of 14 is 14, 4 and 6 away, so the result is 1. A
// tie keeps the earlier index.
std::size_t TextEditor::caretIndexAt(double x) {
    ensureParts();
    if (!renderer_) return Utf8::length(text_);
    const std::size_t n = Utf8::length(text_);
    std::size_t best = n;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i <= n; ++i) {
        const double w = renderer_->measureTextOf(Utf8::prefix(text_, i), std::numeric_limits<double>::infinity()).x;
        const double d = std::abs(w - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

double TextEditor::caretX() const { return caret_ ? caret_->x() : 0.0; }

void TextEditor::draw() {
    ensureParts();
    const double line = lineHeight();
    // substr works in bytes, so the character index is converted first; otherwise a multi-byte
    // character could be cut in two.
    const std::size_t at = Utf8::offsetOf(text_, caretIndex_);
    // The composition is shown at the caret without becoming part of text_, and the caret is drawn
    // after it.
    const std::string before = text_.substr(0, at) + composition_;
    if (renderer_) {
        renderer_->setTextFormat(format_);
        renderer_->setText(before + text_.substr(at));
        renderer_->validate();
    }
    const double textW = renderer_ ? renderer_->actualWidth() : 0.0;
    // The extra point leaves room for the caret behind the last character.
    saveMeasurements(textW + 1.0, line);
    const double caretAt = renderer_ ? renderer_->measureTextOf(before, std::numeric_limits<double>::infinity()).x : 0.0;
    // The text scrolls left so that the caret stays in view in a narrow input.
    const double shift = std::max(0.0, caretAt + 1.0 - actualWidth());
    if (renderer_) renderer_->setPosition(-shift, std::round((actualHeight() - renderer_->actualHeight()) / 2.0));
    caret_->setVisible(showCaret_);
    caret_->setPosition(std::round(caretAt - shift), std::round((actualHeight() - line) / 2.0));
    // The quad is 1 high, so the scale equals the caret's height.
    caret_->setScaleY(std::max(1.0, line));
    setClipRect(Rectangle{0.0, 0.0, actualWidth(), actualHeight()});
}

void TextEditor::dispose() {
    renderer_.reset();
    caret_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
