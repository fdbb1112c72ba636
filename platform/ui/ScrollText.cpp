/*
 * Uses a word-wrapped label as the view port of a scroller that moves only vertically.
 */
#include "platform/ui/ScrollText.hpp"

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

ScrollText::ScrollText() : label_(std::make_shared<Label>()) {
    label_->setWordWrap(true);
    // With this policy off, measureViewPort sets the label to the window's width, where its lines
    // wrap, and leaves its height free to grow.
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setViewPort(label_);
}

std::shared_ptr<IStyleProvider> ScrollText::defaultStyleProvider() const { return globalStyleProvider; }

void ScrollText::setText(const std::string& text) {
    label_->setText(text);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollText::setTextFormat(std::shared_ptr<const TextFormat> format) {
    label_->setTextFormat(std::move(format));
    invalidate(INVALIDATION_FLAG_STYLES);
}

}  // namespace vesk::platform
