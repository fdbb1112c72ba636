/*
 * Measures text with a throwaway layout and shows it through one child text field, made at the
 * first layout and refreshed from the renderer's properties on each later one.
 */
#include "platform/ui/TextFieldTextRenderer.hpp"

#include <cmath>

#include "platform/text/TextLayout.hpp"

namespace vesk::platform {

Point TextFieldTextRenderer::measureTextOf(const std::string& text, double maxWidth) {
    if (!textFormat() || text.empty()) return {0.0, 0.0};
    // An infinite maxWidth becomes 0, while a finite one is raised to at least 1 and so never
    // collapses into that 0.
    const double wrap = std::isfinite(maxWidth) ? std::max(1.0, maxWidth) : 0.0;
    TextLayout layout(text, *textFormat(), wrap);
    // Taking off 1e-6 first keeps rounding noise from adding a point: 12.0000001 gives 12, 12.3
    // gives 13.
    return {std::ceil(layout.width() - 1e-6), std::ceil(layout.height() - 1e-6)};
}

void TextFieldTextRenderer::layoutText(double w, double h) {
    if (!field_) {
        field_ = std::make_shared<TextField>(w, h);
        field_->setTouchable(false);
        addChild(field_);
    }
    field_->setVisible(textFormat() != nullptr);
    if (textFormat()) field_->setFormat(*textFormat());
    field_->setWordWrap(wordWrap());
    field_->setSnapToPixels(snapToPixels());
    field_->setText(text());
    field_->setWidth(w);
    field_->setHeight(h);
}

void TextFieldTextRenderer::dispose() {
    field_.reset();
    BaseTextRenderer::dispose();
}

}  // namespace vesk::platform
