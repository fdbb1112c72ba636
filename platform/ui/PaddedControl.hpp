#pragma once

#include "platform/ui/Control.hpp"

namespace vesk::platform {

// A control with space kept free inside its edges, on each side. A changed padding invalidates the flag the
// control lays out on.
class PaddedControl : public Control {
public:
    // Space inside the top edge.
    double paddingTop() const { return paddingTop_; }
    void setPaddingTop(double v) { setPad(paddingTop_, v); }
    // Space inside the right edge.
    double paddingRight() const { return paddingRight_; }
    void setPaddingRight(double v) { setPad(paddingRight_, v); }
    // Space inside the bottom edge.
    double paddingBottom() const { return paddingBottom_; }
    void setPaddingBottom(double v) { setPad(paddingBottom_, v); }
    // Space inside the left edge.
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingLeft(double v) { setPad(paddingLeft_, v); }
    // Sets the four paddings.
    void setPadding(double v);

protected:
    // `invalidation` is the flag a padding change invalidates.
    explicit PaddedControl(unsigned invalidation) : paddingInvalidation_(invalidation) {}

    // The four paddings, in points.
    double paddingTop_ = 0.0, paddingRight_ = 0.0, paddingBottom_ = 0.0, paddingLeft_ = 0.0;

private:
    // Sets one padding, invalidating when it changes.
    void setPad(double& field, double v);

    // The flag a padding change invalidates.
    unsigned paddingInvalidation_;
};

}  // namespace vesk::platform
