/*
 * Keeps two auto labels in one row, with the value placed from the measured size of the first.
 * Going on the stage makes both labels children; each label's ADDED event then runs onLabelReady,
 * which lays the row out and calls ready() once both labels are ready. The setters go straight to
 * layout, so they work before and after that point.
 */
#include "screens/game/components/FieldWithValue.hpp"

#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

FieldWithValue::FieldWithValue()
    : typeText_(std::make_shared<app::AutoLabel>()), valueText_(std::make_shared<app::AutoLabel>()) {
    typeText_->setStyle("infoPanelLabel");
    valueText_->setStyle("infoPanelLabelValue");
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &FieldWithValue::onAddedToStage);
}

void FieldWithValue::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &FieldWithValue::onAddedToStage);
    if (built_ || disposed()) return;
    built_ = true;
    for (const auto& label : {typeText_, valueText_}) {
        // The listener goes on before addChild, so a label that becomes ready while it is being
        // added is still heard.
        label->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &FieldWithValue::onLabelReady);
        addChild(label);
    }
    // Labels that were ready before they came here announce nothing more.
    if (typeText_->isReady() && valueText_->isReady()) {
        platform::Event none(foundation::DisplayObjectEvent::ADDED);
        onLabelReady(none);
    }
}

void FieldWithValue::onLabelReady(platform::Event&) {
    layout(true);
    // Labels may announce themselves again later; isAdded() then leaves only the new layout.
    if (!isAdded() && typeText_->isReady() && valueText_->isReady()) ready();
}

double FieldWithValue::typeWidth() const { return typeSize_ >= 0.0 ? typeSize_ : FixedLabel::width(*typeText_); }

void FieldWithValue::layout(bool resize) {
    // With the label at x 0, a set width of 80 puts the value at 90; a value 30 wide makes the row
    // 120 wide.
    const double valueX = typeText_->x() + typeWidth() + GAP;
    const double typeHeight = FixedLabel::height(*typeText_);
    // Each half is floored by itself, which keeps y whole: heights 21 and 16 give 10 - 8 = 2. A
    // value taller than the label gets a negative y.
    valueText_->setPosition(valueX, std::floor(typeHeight / 2.0) - std::floor(FixedLabel::height(*valueText_) / 2.0));
    if (resize) {
        setW(valueX + FixedLabel::width(*valueText_));
        setH(typeHeight);
    }
}

void FieldWithValue::setTypeSize(double width) {
    typeSize_ = width;
    typeText_->setW(width);
    layout(true);
}

void FieldWithValue::updateValueText(const std::string& text) {
    FixedLabel::setText(*valueText_, text);
    // A longer value can reach past the row's w until a layout with resize runs.
    layout(false);
}

void FieldWithValue::dispose() {
    // The labels are children once the row was on the stage; otherwise they are disposed here.
    const bool own = !built_;
    foundation::ExtendedSprite::dispose();
    if (own) {
        typeText_->dispose();
        valueText_->dispose();
    }
}

}  // namespace vesk::screens::game
