#pragma once

#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"

namespace vesk::screens::game {

// One row of the info panel: a label and, 10 points right of it, a value centred on the label's height.
// Raises "DisplayObjectEvent.ADDED" once, the first time both labels are ready; later it only lays itself out.
class FieldWithValue : public foundation::ExtendedSprite {
public:
    static constexpr double GAP = 10.0;

    // Both labels, styled "infoPanelLabel" and "infoPanelLabelValue"; the owner sets their texts.
    FieldWithValue();

    // The label and the value.
    const std::shared_ptr<app::AutoLabel>& typeText() const { return typeText_; }
    const std::shared_ptr<app::AutoLabel>& valueText() const { return valueText_; }

    // Gives the label a width, measures it and lays the row out.
    void setTypeSize(double width);
    // Sets the value's text, measures it and places it again; the row's stored size stays.
    void updateValueText(const std::string& text);
    // The label's width as laid out: the one given by setTypeSize, else the measured one.
    double typeWidth() const;

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onLabelReady(platform::Event& event);
    // Places the value and, unless only the value moved, sets the row's size.
    void layout(bool resize);

    std::shared_ptr<app::AutoLabel> typeText_;
    std::shared_ptr<app::AutoLabel> valueText_;
    // The width given by setTypeSize; negative until then.
    double typeSize_ = -1.0;
    bool built_ = false;
};

}  // namespace vesk::screens::game
