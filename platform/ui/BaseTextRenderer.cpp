/*
 * Holds the text settings common to text renderers and turns a change into an invalidation. On
 * validation draw() measures the text through the subclass, saves the size and has the subclass
 * lay the text out in the resulting box.
 */
#include "platform/ui/BaseTextRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextFieldTextRenderer.hpp"

namespace vesk::platform {

void BaseTextRenderer::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    invalidate(INVALIDATION_FLAG_DATA);
}

void BaseTextRenderer::setTextFormat(std::shared_ptr<const TextFormat> format) {
    // Compares pointers, so a new object with equal contents still causes a redraw.
    if (format == format_) return;
    format_ = std::move(format);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseTextRenderer::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseTextRenderer::setSnapToPixels(bool v) {
    if (v == snapToPixels_) return;
    snapToPixels_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseTextRenderer::draw() {
    double bound = std::numeric_limits<double>::infinity();
    if (explicitWidth()) {
        bound = *explicitWidth();
    } else if (std::isfinite(maxWidth())) {
        bound = maxWidth();
    }
    // The bound matters only with word wrap; otherwise the text is measured unbounded, even if a
    // width is set.
    const Point natural = measureText(wordWrap_ ? bound : std::numeric_limits<double>::infinity());
    saveMeasurements(natural.x, natural.y);
    // Must follow saveMeasurements(), which settles the actual size read here.
    layoutText(actualWidth(), actualHeight());
}

}  // namespace vesk::platform

namespace vesk::platform {

std::shared_ptr<BaseTextRenderer> BaseTextRenderer::create() {
    if (globalFactory) {
        // A factory may return null; the built-in renderer then takes over, so callers get an
        // object either way.
        if (auto renderer = globalFactory()) return renderer;
    }
    return std::make_shared<TextFieldTextRenderer>();
}

}  // namespace vesk::platform
