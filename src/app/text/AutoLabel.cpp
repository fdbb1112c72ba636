/*
 * Ties the settings, the inner label and the central bus together. A setter that leaves the
 * settings valid clears the ready flag and dispatches a request with this object as target; the
 * answer comes back through setText or setStyleFormat. A new inner size then arrives as a resize
 * event, which reports the size, aligns the inner label and restores the flag. Disposal sets the
 * inner label to null, so the text, format and size methods test it before use.
 */
#include "app/text/AutoLabel.hpp"

#include <cmath>

#include "app/domain/TextEvent.hpp"
#include "app/domain/VerticalAligment.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::app {

AutoLabel::AutoLabel() : verticalAligment_(VerticalAligment::TOP), label_(std::make_shared<platform::Label>()) {
    label_->setWordWrap(true);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AutoLabel::onAddedToStage);
}

bool AutoLabel::hasValidSettings() const {
    // A text-blocked label is valid even with all three ids empty; otherwise a single empty id
    // holds the requests back.
    return textBlocked_ || (!style_.empty() && !textID_.empty() && !textCollection_.empty());
}

void AutoLabel::setTextID(const std::string& id) {
    textID_ = id;
    onTextSettingChanged();
}

void AutoLabel::setTextCollection(const std::string& id) {
    textCollection_ = id;
    onTextSettingChanged();
}

void AutoLabel::onTextSettingChanged() {
    // Text blocking alone makes the settings valid, so it is tested separately; without that test
    // a fetched text would replace the owner's.
    if (!textBlocked_ && hasValidSettings()) {
        // Cleared before the dispatch because the answer can arrive inside it; clearing it
        // afterwards would wipe out a readiness reached during the call.
        isReady_ = false;
        requestText();
    }
}

void AutoLabel::setStyle(const std::string& id) {
    style_ = id;
    if (hasValidSettings()) {
        isReady_ = false;
        requestStyle();
    }
}

std::string AutoLabel::text() const { return label_ ? label_->text() : std::string(); }

void AutoLabel::setText(const std::string& text) {
    if (label_) label_->setText(text);
}

std::shared_ptr<const platform::TextFormat> AutoLabel::styleFormat() const {
    return label_ ? label_->textFormat() : nullptr;
}

void AutoLabel::setStyleFormat(std::shared_ptr<const platform::TextFormat> format) {
    if (!label_) return;
    label_->setTextFormat(std::move(format));
    // A text-blocked label needs no measured text to be ready: its owner places it itself.
    if (hasValidSettings() && !isReady_ && textBlocked_) {
        isReady_ = true;
        dispatchEventWith(foundation::DisplayObjectEvent::ADDED);
    }
}

void AutoLabel::setW(double value) {
    foundation::ExtendedSprite::setW(value);
    // NaN goes to the base only: the explicit width and the inner label's maximum keep their
    // former values.
    if (std::isnan(value)) return;
    platform::Control::setWidth(value);
    if (!label_) return;
    label_->setMaxWidth(value);
    // Measured at once, so that the size saved next belongs to the new width.
    label_->validate();
    saveLabelSize();
}

void AutoLabel::setH(double value) {
    foundation::ExtendedSprite::setH(value);
    if (std::isnan(value)) return;
    platform::Control::setHeight(value);
    if (!label_) return;
    label_->setMaxHeight(value);
    label_->validate();
    // A new height moves the inner label even when its own size stays the same.
    if (hasValidSettings()) align();
    saveLabelSize();
}

platform::Rectangle AutoLabel::getBounds(const platform::DisplayObject* targetSpace) const {
    return platform::Control::getBounds(targetSpace);
}

void AutoLabel::reportSize() {
    if (!label_) return;
    label_->validate();
    if (hasValidSettings()) align();
    saveLabelSize();
}

void AutoLabel::saveLabelSize() {
    if (label_) saveMeasurements(label_->actualWidth(), label_->actualHeight());
}

double AutoLabel::height() const {
    if (!label_) return 0.0;
    label_->validate();
    return label_->height();
}

void AutoLabel::onAddedToStage(platform::Event&) {
    if (everAdded_ || !label_) return;
    everAdded_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AutoLabel::onAddedToStage);
    // Attached before the inner label becomes a child, so that a resize raised by the addition is
    // heard.
    label_->addEventListener(platform::Event::RESIZE, this, &AutoLabel::onLabelResize);
    addChild(label_);
    if (hasValidSettings()) {
        requestStyle();
        if (!textBlocked_) requestText();
    }
}

void AutoLabel::onLabelResize(platform::Event&) {
    // The size goes out first, so that whoever hears the readiness finds it in place.
    saveLabelSize();
    // Without valid settings the size is still reported, but neither placement nor readiness
    // follows.
    if (!hasValidSettings()) return;
    align();
    if (!isReady_) {
        isReady_ = true;
        dispatchEventWith(foundation::DisplayObjectEvent::ADDED);
    }
}

void AutoLabel::align() {
    const double maxHeight = label_->maxHeight();
    // The negated comparison also catches NaN. With no finite, positive maximum height there is no
    // room to align within, and the inner label keeps its y.
    if (!(maxHeight > 0.0) || !std::isfinite(maxHeight)) return;
    const double labelHeight = label_->height();
    // A text that fills the room starts at its top, wherever a shorter one stood before.
    if (verticalAligment_ == VerticalAligment::BOTTOM) {
        label_->setY(labelHeight < maxHeight ? maxHeight - labelHeight : 0.0);
    } else if (verticalAligment_ == VerticalAligment::MIDDLE) {
        // Each half is floored by itself to keep y whole: a height of 20 in a room of 41 gives 20
        // - 10 = 10.
        label_->setY(labelHeight < maxHeight ? std::floor(maxHeight / 2.0) - std::floor(labelHeight / 2.0) : 0.0);
    } else {
        label_->setY(0.0);
    }
}

void AutoLabel::requestText() { centralDispatcher()->dispatch(TextEvent::GET_NEW_TEXT, this); }

void AutoLabel::requestStyle() { centralDispatcher()->dispatch(TextEvent::GET_NEW_CSS_STYLE, this); }

void AutoLabel::dispose() {
    foundation::ExtendedSprite::dispose();
    if (label_) {
        // The listeners go first, so that nothing raised while the inner label is disposed of
        // reaches this object.
        label_->removeEventListenersOf(this);
        label_->dispose();
        label_.reset();
    }
}

}  // namespace vesk::app
