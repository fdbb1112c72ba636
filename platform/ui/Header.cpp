/*
 * Draws a bar around one title: the title is measured first, the bar takes its size from it plus
 * the paddings, and the title is then centred in what the paddings leave. Each draw repeats the
 * whole pass.
 */
#include "platform/ui/Header.hpp"

#include <cmath>

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

Header::Header() : PaddedControl(INVALIDATION_FLAG_STYLES) {}

std::shared_ptr<IStyleProvider> Header::defaultStyleProvider() const { return globalStyleProvider; }

void Header::setTitle(const std::string& v) {
    if (v == title_) return;
    title_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Header::setTitleFormat(std::shared_ptr<const TextFormat> v) {
    if (v == titleFormat_) return;
    titleFormat_ = std::move(v);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::draw() {
    if (!titleRenderer_) {
        titleRenderer_ = BaseTextRenderer::create();
        if (titleRenderer_) addChild(titleRenderer_);
    }
    Point titleSize;
    if (titleRenderer_) {
        titleRenderer_->setText(title_);
        titleRenderer_->setTextFormat(titleFormat_);
        // Only a set width limits the title. Paddings wider than the bar give 0, not a negative
        // limit.
        if (explicitWidth()) titleRenderer_->setMaxWidth(std::max(0.0, *explicitWidth() - paddingLeft_ - paddingRight_));
        titleRenderer_->validate();
        titleSize = {titleRenderer_->actualWidth(), titleRenderer_->actualHeight()};
    }
    saveMeasurements(paddingLeft_ + titleSize.x + paddingRight_, paddingTop_ + titleSize.y + paddingBottom_);
    if (titleRenderer_) {
        // Uses the final size, which bounds or a set size can make differ from the measured one.
        // With width 200, paddings of 10 and a title 81 wide, room is 180 and x is 10 + 49.5,
        // rounded to 60.
        const double room = actualWidth() - paddingLeft_ - paddingRight_;
        const double roomH = actualHeight() - paddingTop_ - paddingBottom_;
        titleRenderer_->setPosition(std::round(paddingLeft_ + (room - titleSize.x) / 2.0),
                                    std::round(paddingTop_ + (roomH - titleSize.y) / 2.0));
    }
}

void Header::dispose() {
    titleRenderer_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
