/*
 * Keeps a text, a format and a wrap setting, and passes them to a child text renderer when the
 * control draws; the setters just store a changed value and invalidate.
 */
#include "platform/ui/Label.hpp"

#include <cmath>
#include <limits>

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

std::shared_ptr<IStyleProvider> Label::defaultStyleProvider() const { return globalStyleProvider; }

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setTextFormat(std::shared_ptr<const TextFormat> format) {
    // Formats are compared by pointer, so another object with equal contents still causes a
    // redraw.
    if (format == format_) return;
    format_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setWordWrap(bool v) {
    // An unset wordWrap_ differs from both true and false, so a first call with false is stored
    // too.
    if (v == wordWrap_) return;
    wordWrap_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::draw() {
    if (!renderer_) {
        renderer_ = BaseTextRenderer::create();
        if (!renderer_) {
            // Without a renderer the label measures as empty, and the next draw tries again.
            saveMeasurements(0.0, 0.0);
            return;
        }
        renderer_->setTouchable(false);
        addChild(renderer_);
    }
    renderer_->setText(text_);
    renderer_->setTextFormat(format_);
    if (wordWrap_) renderer_->setWordWrap(*wordWrap_);
    if (explicitWidth()) {
        renderer_->setWidth(*explicitWidth());
    } else {
        // A width left from an earlier draw would keep the text from measuring freely.
        renderer_->resetWidth();
        renderer_->setMaxWidth(maxWidth());
    }
    renderer_->validate();
    saveMeasurements(renderer_->actualWidth(), renderer_->actualHeight());
    if (explicitHeight()) renderer_->setHeight(actualHeight());
    renderer_->validate();
}

void Label::dispose() {
    renderer_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
