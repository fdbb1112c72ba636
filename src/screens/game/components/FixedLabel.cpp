/*
 * Builds and measures labels through the inner text control that AutoLabel hands out by label().
 * make sets up a label and passes its text through setText, and makeCell adds a fixed height and
 * vertical centring on top of make. Without an inner control, nothing is validated and both
 * measures are 0.
 */
#include "screens/game/components/FixedLabel.hpp"

#include "app/domain/VerticalAligment.hpp"

namespace vesk::screens::game {

std::shared_ptr<app::AutoLabel> FixedLabel::make(const std::string& style, double width, const std::string& text) {
    auto label = std::make_shared<app::AutoLabel>();
    label->setTextBlocked(true);
    if (width > 0.0) label->setW(width);
    label->setStyle(style);
    setText(*label, text);
    return label;
}

std::shared_ptr<app::AutoLabel> FixedLabel::makeCell(const std::string& style, double width, double height,
                                                     const std::string& text) {
    auto label = make(style, width, text);
    label->setVerticalAligment(app::VerticalAligment::MIDDLE);
    // A set width gives the text a box to be aligned in.
    if (label->label()) label->label()->setWidth(width);
    label->setH(height);
    return label;
}

void FixedLabel::setText(app::AutoLabel& label, const std::string& text) {
    label.setText(text);
    if (label.label()) label.label()->validate();
}

double FixedLabel::width(const app::AutoLabel& label) {
    if (!label.label()) return 0.0;
    // Validating first makes the size answer to the current text and style, not to the last
    // layout.
    label.label()->validate();
    return label.label()->actualWidth();
}

double FixedLabel::height(const app::AutoLabel& label) {
    if (!label.label()) return 0.0;
    label.label()->validate();
    return label.label()->actualHeight();
}

}  // namespace vesk::screens::game
