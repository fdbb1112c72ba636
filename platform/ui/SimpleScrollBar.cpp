/*
 * Shows a scroll position as the size and place of one thumb button. The setters here store a
 * value and invalidate the bar when it differs, and draw turns range, page and value into a length
 * and an offset along the track. The thumb is made in the first draw and then kept, so its style
 * name counts only if it is set before that.
 */
#include "platform/ui/SimpleScrollBar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

std::shared_ptr<IStyleProvider> SimpleScrollBar::defaultStyleProvider() const { return globalStyleProvider; }

void SimpleScrollBar::setDirection(Direction v) {
    if (v == direction_) return;
    direction_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void SimpleScrollBar::setRange(double minimum, double maximum, double page) {
    if (minimum == minimum_ && maximum == maximum_ && page == page_) return;
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    page_ = std::max(0.0, page);
    invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setValue(double v) {
    if (v == value_) return;
    value_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::draw() {
    if (!thumb_) {
        thumb_ = std::make_shared<Button>();
        thumb_->setHasLabelTextRenderer(false);
        thumb_->setStyleName(thumbStyleName_.empty() ? DEFAULT_CHILD_STYLE_NAME_THUMB : thumbStyleName_);
        thumb_->setTouchable(false);
        addChild(thumb_);
        thumb_->validate();
    }
    const bool vertical = direction_ == Direction::VERTICAL;
    const double thumbCross = vertical ? thumb_->actualWidth() : thumb_->actualHeight();
    if (vertical) {
        saveMeasurements(thumbCross, std::max(minThumbLength_, thumb_->actualHeight()));
    } else {
        saveMeasurements(std::max(minThumbLength_, thumb_->actualWidth()), thumbCross);
    }
    const double track = vertical ? actualHeight() : actualWidth();
    // With a track of 200, a range of 300 and a page of 100 the length is 200 * 100 / 400 = 50,
    // and a value of 150 puts the thumb at (200 - 50) * 0.5 = 75.
    const double range = maximum_ - minimum_;
    // Beyond the edges (elastic scrolling) the thumb shrinks by the overshoot, as it does on phones.
    double length = range + page_ > 0.0 ? track * page_ / (range + page_) : track;
    double overshoot = 0.0;
    if (value_ < minimum_) overshoot = minimum_ - value_;
    if (value_ > maximum_) overshoot = value_ - maximum_;
    // An overshoot of half a page halves the length, from 50 to 25 in that case.
    if (page_ > 0.0) length -= track * std::min(1.0, overshoot / page_) * (length / track);
    // The lower bound is cut to the track because std::clamp needs a low limit no greater than the
    // high one.
    length = std::clamp(length, std::min(minThumbLength_, track), track);
    const double t = range > 0.0 ? std::clamp((value_ - minimum_) / range, 0.0, 1.0) : 0.0;
    const double at = std::round((track - length) * t);
    if (vertical) {
        thumb_->setHeight(length);
        thumb_->setWidth(actualWidth());
        thumb_->setPosition(0.0, at);
    } else {
        thumb_->setWidth(length);
        thumb_->setHeight(actualHeight());
        thumb_->setPosition(at, 0.0);
    }
    thumb_->validate();
}

}  // namespace vesk::platform
