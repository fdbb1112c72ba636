#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Align.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/ListCollection.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A row (or column) of buttons, one per item of its data: a string label or a DataRecord with "label".
// A pressed button raises "triggered" on the group with its item as data.
class ButtonGroup : public Control {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    ButtonGroup() = default;

    // One entry per button.
    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    // A row (HORIZONTAL) or a column (VERTICAL).
    Direction direction() const { return direction_; }
    void setDirection(Direction v) { set(direction_, v); }
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalAlign v) { set(horizontalAlign_, v); }
    // JUSTIFY stretches the buttons of a row to the group's height.
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign v) { set(verticalAlign_, v); }
    // All buttons as wide (row) or high (column) as the group allows, equally.
    bool distributeButtonSizes() const { return distribute_; }
    void setDistributeButtonSizes(bool v) { set(distribute_, v); }
    double gap() const { return gap_; }
    void setGap(double v) { set(gap_, v); }
    void setPadding(double top, double right, double bottom, double left);
    // The style name each button carries.
    const std::string& customButtonStyleName() const { return buttonStyleName_; }
    void setCustomButtonStyleName(const std::string& name) { set(buttonStyleName_, name); }
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    template <class T>
    void set(T& field, const T& v) {
        if (field == v) return;
        field = v;
        invalidate(INVALIDATION_FLAG_LAYOUT);
    }
    // Passes a button's trigger on with its item.
    void onButtonTriggered(Event& event);

    std::shared_ptr<ListCollection> data_;
    std::vector<std::shared_ptr<Button>> buttons_;
    Direction direction_ = Direction::VERTICAL;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::JUSTIFY;
    VerticalAlign verticalAlign_ = VerticalAlign::JUSTIFY;
    bool distribute_ = true;
    double gap_ = 0.0;
    double paddingTop_ = 0.0, paddingRight_ = 0.0, paddingBottom_ = 0.0, paddingLeft_ = 0.0;
    std::string buttonStyleName_;
};

}  // namespace vesk::platform
