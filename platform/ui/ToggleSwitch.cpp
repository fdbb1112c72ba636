/*
 * Builds the switch from label-less buttons and keeps a boolean that taps and drags change. draw()
 * makes or drops the parts, measures, and puts the thumb at the side of the current selection;
 * onTouch() moves the thumb directly while it is dragged. Both go through placeThumb(), which also
 * fits the tracks to the thumb.
 */
#include "platform/ui/ToggleSwitch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

ToggleSwitch::ToggleSwitch() { addEventListener(PointerInput::eventType(), this, &ToggleSwitch::onTouch); }

std::shared_ptr<IStyleProvider> ToggleSwitch::defaultStyleProvider() const { return globalStyleProvider; }

void ToggleSwitch::setIsSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

void ToggleSwitch::setTrackLayoutMode(TrackLayoutMode v) {
    if (v == trackMode_) return;
    trackMode_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

std::shared_ptr<Button> ToggleSwitch::makePart(const std::string& styleName) {
    auto part = std::make_shared<Button>();
    part->setHasLabelTextRenderer(false);
    // The style name must be set before the validation below, so that the size the caller reads is
    // that of the styled part.
    part->setStyleName(styleName);
    part->setTouchable(false);
    addChild(part);
    part->validate();
    return part;
}

void ToggleSwitch::draw() {
    if (!onTrack_) {
        onTrack_ = makePart(DEFAULT_CHILD_STYLE_NAME_ON_TRACK);
        // Recorded right after creation, because placeThumb() resizes the track from then on.
        onTrackSize_ = {onTrack_->actualWidth(), onTrack_->actualHeight()};
    }
    if (!offTrack_ && trackMode_ == TrackLayoutMode::SPLIT) {
        offTrack_ = makePart(DEFAULT_CHILD_STYLE_NAME_OFF_TRACK);
        offTrackSize_ = {offTrack_->actualWidth(), offTrack_->actualHeight()};
    }
    if (offTrack_ && trackMode_ == TrackLayoutMode::SINGLE) {
        removeChild(offTrack_.get(), true);
        offTrack_.reset();
    }
    if (!thumb_) thumb_ = makePart(DEFAULT_CHILD_STYLE_NAME_THUMB);
    // An off track made after a mode change is added above an existing thumb, so the thumb is
    // brought to the front again.
    setChildIndex(thumb_.get(), numChildren() - 1);
    for (auto* part : {onTrack_.get(), offTrack_.get(), thumb_.get()}) {
        if (part) part->setIsEnabled(isEnabled());
    }
    // The switch is as wide as its on track's picture and at least two thumbs; as high as its tallest part.
    const double w = std::max(onTrackSize_.x, 2.0 * thumb_->actualWidth());
    const double h = std::max({onTrackSize_.y, offTrack_ ? offTrackSize_.y : 0.0, thumb_->actualHeight()});
    saveMeasurements(w, h);
    placeThumb(selected_ ? actualWidth() - thumb_->actualWidth() : 0.0);
}

void ToggleSwitch::placeThumb(double x) {
    const double W = actualWidth();
    const double H = actualHeight();
    // The inner max keeps the upper bound from falling below 0 when the switch is narrower than
    // its thumb, as std::clamp requires ordered bounds.
    x = std::clamp(x, 0.0, std::max(0.0, W - thumb_->actualWidth()));
    thumb_->setPosition(std::round(x), std::round((H - thumb_->actualHeight()) / 2.0));
    // Both tracks use this one rounded value, so they meet without a gap. With a width of 80 and a
    // thumb of 40 at x 20, each track is 40 wide.
    const double middle = std::round(x + thumb_->actualWidth() / 2.0);
    if (trackMode_ == TrackLayoutMode::SPLIT && offTrack_) {
        onTrack_->setSize(middle, H);
        onTrack_->setPosition(0.0, 0.0);
        offTrack_->setSize(W - middle, H);
        offTrack_->setPosition(middle, 0.0);
        offTrack_->validate();
    } else {
        onTrack_->setSize(W, H);
        onTrack_->setPosition(0.0, 0.0);
    }
    // Drag moves call this method outside draw(), so the tracks are validated here to follow the
    // thumb at once.
    onTrack_->validate();
}

DisplayObject* ToggleSwitch::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return hitsOwnArea(localPoint) ? this : nullptr;
}

void ToggleSwitch::onTouch(Event& event) {
    auto sample = PointerInput::read(event, this, touchId_);
    // The thumb is the last part draw() makes, so its presence also means that the on track
    // exists.
    if (!sample || !isEnabled() || !thumb_) return;
    const double x = globalToLocal(sample->global).x;
    switch (sample->phase) {
        case PointerSample::Phase::BEGAN:
            if (touchId_ >= 0) return;
            touchId_ = sample->id;
            dragged_ = false;
            touchStartX_ = x;
            thumbStartX_ = thumb_->x();
            break;
        case PointerSample::Phase::MOVED:
            if (sample->id != touchId_) return;
            // Movement under 6 still counts as a tap. Once passed, the touch stays a drag even if
            // it returns to its start.
            if (std::abs(x - touchStartX_) >= 6.0) dragged_ = true;
            // Adding the distance moved to the thumb's starting x keeps the thumb from jumping to
            // the finger.
            if (dragged_) placeThumb(thumbStartX_ + x - touchStartX_);
            break;
        case PointerSample::Phase::ENDED: {
            if (sample->id != touchId_) return;
            touchId_ = -1;
            auto keepAlive = sharedSelf();
            if (dragged_) {
                // The thumb's centre decides, and the exact middle counts as on: width 80 with a
                // thumb of 40 at x 20 compares 40 with 40.
                const bool on = thumb_->x() + thumb_->actualWidth() / 2.0 >= actualWidth() / 2.0;
                invalidate(INVALIDATION_FLAG_SELECTED);  // the thumb goes to its side either way
                setIsSelected(on);
            } else if (hitsOwnArea(globalToLocal(sample->global))) {
                setIsSelected(!selected_);
            }
            break;
        }
        case PointerSample::Phase::CANCELLED:
            touchId_ = -1;
            // The selection is untouched, so the next draw() puts a dragged thumb back on its
            // side.
            invalidate(INVALIDATION_FLAG_SELECTED);
            break;
        default:
            break;
    }
}

void ToggleSwitch::dispose() {
    // With the thumb gone, onTouch() ignores later events.
    thumb_.reset();
    onTrack_.reset();
    offTrack_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
