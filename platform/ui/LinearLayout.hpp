#pragma once

#include "platform/ui/Align.hpp"
#include "platform/ui/ILayout.hpp"

namespace vesk::platform {

// Places items one after another along one axis with a gap between them and padding around them; across
// that axis they are aligned or stretched. The base of the vertical and horizontal layouts.
class LinearLayout : public ILayout {
public:
    // A layout along one axis.
    explicit LinearLayout(Direction direction) : direction_(direction) {}

    // The axis, the gap and the padding.
    Direction direction() const { return direction_; }
    double gap() const { return gap_; }
    void setGap(double v) { set(gap_, v); }
    double paddingTop() const { return paddingTop_; }
    void setPaddingTop(double v) { set(paddingTop_, v); }
    double paddingRight() const { return paddingRight_; }
    void setPaddingRight(double v) { set(paddingRight_, v); }
    double paddingBottom() const { return paddingBottom_; }
    void setPaddingBottom(double v) { set(paddingBottom_, v); }
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingLeft(double v) { set(paddingLeft_, v); }
    // Sets the four paddings.
    void setPadding(double v);
    // Alignment across and along the axis.
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalAlign v);
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign v);
    // Items share the room along the axis equally (the last one ends exactly at the far padding).
    bool distributeSizes() const { return distribute_; }
    void setDistributeSizes(bool v);

    // Validates, sizes and places the items.
    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds) override;

private:
    // Sets a number and raises "change" when it changed.
    void set(double& field, double v);
    void changed();

    Direction direction_;
    double gap_ = 0.0;
    double paddingTop_ = 0.0;
    double paddingRight_ = 0.0;
    double paddingBottom_ = 0.0;
    double paddingLeft_ = 0.0;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign_ = VerticalAlign::TOP;
    bool distribute_ = false;
};

// Items stacked from the top down.
class VerticalLayout : public LinearLayout {
public:
    // A column.
    VerticalLayout() : LinearLayout(Direction::VERTICAL) {}
    // For lists: rows made only for the visible part and reused; rows may differ in height.
    bool useVirtualLayout() const { return useVirtualLayout_; }
    void setUseVirtualLayout(bool v) { useVirtualLayout_ = v; }
    bool hasVariableItemDimensions() const { return variableItemDimensions_; }
    void setHasVariableItemDimensions(bool v) { variableItemDimensions_ = v; }

private:
    bool useVirtualLayout_ = true;
    bool variableItemDimensions_ = false;
};

// Items in a row from the left.
class HorizontalLayout : public LinearLayout {
public:
    // A row.
    HorizontalLayout() : LinearLayout(Direction::HORIZONTAL) {}
};

}  // namespace vesk::platform
