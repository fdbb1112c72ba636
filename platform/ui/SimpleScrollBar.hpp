#pragma once

#include <memory>
#include <string>

#include "platform/ui/Align.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A scroll bar that is only a thumb: its length shows how much of the content is in view, its place where.
// The thumb is a button carrying thumbStyleName, made at the first validation (after the bar's styling).
class SimpleScrollBar : public Control {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;
    // The style name the kit gives the thumb when the bar sets none.
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_THUMB = "vesk-simple-scroll-bar-thumb";

    SimpleScrollBar() = default;

    // Vertical or horizontal.
    Direction direction() const { return direction_; }
    void setDirection(Direction v);
    // The thumb's style name (set by the theme before the thumb is made).
    const std::string& thumbStyleName() const { return thumbStyleName_; }
    void setThumbStyleName(const std::string& name) { thumbStyleName_ = name; }
    // The scroll range and position, and the length in view.
    void setRange(double minimum, double maximum, double page);
    // The scroll position shown.
    double value() const { return value_; }
    void setValue(double v);
    // The least thumb length along the bar.
    double minThumbLength() const { return minThumbLength_; }
    void setMinThumbLength(double v) { minThumbLength_ = v; }
    Button* thumb() const { return thumb_.get(); }

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    Direction direction_ = Direction::VERTICAL;
    std::string thumbStyleName_;
    std::shared_ptr<Button> thumb_;
    double minimum_ = 0.0;
    double maximum_ = 0.0;
    double page_ = 1.0;
    double value_ = 0.0;
    double minThumbLength_ = 9.0;
};

}  // namespace vesk::platform
