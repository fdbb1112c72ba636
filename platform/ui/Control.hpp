#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/ui/IStyleProvider.hpp"

namespace vesk::platform {

// The base of every control of the UI kit. A change marks what it invalidates and queues the control once;
// the queue validates it before the next frame (or at once with validate()). The first validation, or the
// first addition to the stage, initialises the control and styles it through its style provider; the first
// validation then announces "creationComplete". Sizes are set (explicit) or measured by the control.
class Control : public Sprite {
public:
    // What a change invalidates; the control redraws only what is invalid.
    static constexpr unsigned INVALIDATION_FLAG_DATA = 1u << 0;
    static constexpr unsigned INVALIDATION_FLAG_SIZE = 1u << 1;
    static constexpr unsigned INVALIDATION_FLAG_STATE = 1u << 2;
    static constexpr unsigned INVALIDATION_FLAG_STYLES = 1u << 3;
    static constexpr unsigned INVALIDATION_FLAG_LAYOUT = 1u << 4;
    static constexpr unsigned INVALIDATION_FLAG_SCROLL = 1u << 5;
    static constexpr unsigned INVALIDATION_FLAG_SELECTED = 1u << 6;
    static constexpr unsigned INVALIDATION_FLAG_SKIN = 1u << 7;
    static constexpr unsigned INVALIDATION_FLAG_TEXT_RENDERER = 1u << 8;
    static constexpr unsigned INVALIDATION_FLAG_FOCUS = 1u << 9;
    static constexpr unsigned INVALIDATION_FLAG_ALL = ~0u;

    // A control that measures itself (0 x 0 until it draws).
    Control();
    ~Control() override;

    // --- Validation -------------------------------------------------------------------------------------
    // Marks the flags invalid and queues the control (when it is on the stage) for the next validation pass.
    void invalidate(unsigned flags = INVALIDATION_FLAG_ALL);
    // True when any of the flags is invalid.
    bool isInvalid(unsigned flags = INVALIDATION_FLAG_ALL) const { return (invalid_ & flags) != 0; }
    // Applies every pending change now: initialises and styles the control first if that has not happened.
    void validate();
    // Initialises and styles the control now if that has not happened yet.
    void initializeNow();
    // True once initialised (and styled).
    bool isInitialized() const { return initialized_; }
    // True once the first validation has finished.
    bool isCreated() const { return created_; }
    // Number of ancestors (the queue validates parents first).
    int depth() const;

    // --- Styling ----------------------------------------------------------------------------------------
    // The style names carried, in the order they were added.
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    void addStyleName(const std::string& name);
    // Removes one style name; true/false whether the control carries one.
    void removeStyleName(const std::string& name);
    bool hasStyleName(const std::string& name) const;
    // Replaces every style name by this one (none for an empty name).
    void setStyleName(const std::string& name);
    // The provider that styles this control: the one set on it, else its class's.
    std::shared_ptr<IStyleProvider> styleProvider() const;
    // Sets a provider of this control only (nullptr: back to the class's).
    void setStyleProvider(std::shared_ptr<IStyleProvider> provider);

    // --- State ------------------------------------------------------------------------------------------
    bool isEnabled() const { return enabled_; }
    void setIsEnabled(bool enabled);

    // --- Sizing -----------------------------------------------------------------------------------------
    // The size the control has after its latest validation.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    // A set size, or nothing when the control measures itself.
    std::optional<double> explicitWidth() const { return explicitWidth_; }
    std::optional<double> explicitHeight() const { return explicitHeight_; }
    // Sets the width (the control stops measuring it) instead of scaling the control.
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h) {
        setWidth(w);
        setHeight(h);
    }
    // Lets the control measure its width or height again.
    void resetWidth();
    void resetHeight();
    // Bounds of the measured size (an explicit size is not bounded).
    double minWidth() const { return minWidth_; }
    void setMinWidth(double v);
    double minHeight() const { return minHeight_; }
    void setMinHeight(double v);
    double maxWidth() const { return maxWidth_; }
    void setMaxWidth(double v);
    double maxHeight() const { return maxHeight_; }
    void setMaxHeight(double v);
    // The least area that takes touches, centred on the control; it never changes the measured size.
    double minTouchWidth() const { return minTouchWidth_; }
    void setMinTouchWidth(double v) { minTouchWidth_ = v; }
    double minTouchHeight() const { return minTouchHeight_; }
    void setMinTouchHeight(double v) { minTouchHeight_ = v; }

    // The control's rectangle (0, 0, actual size) in the target space.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Touches reach children only while the control is visible and touchable.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    // "width" and "height" tween the explicit size.
    std::optional<double> tweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;
    void dispose() override;

protected:
    // One-time set-up of children; runs before the styling.
    virtual void initialize() {}
    // Applies the invalid flags: measures, lays out, updates skins.
    virtual void draw() {}
    // The provider of the control's class; each control class with a slot of its own answers it.
    virtual std::shared_ptr<IStyleProvider> defaultStyleProvider() const { return nullptr; }
    // Stores the measured size within the min and max bounds; true (and "resize") when it changed.
    bool saveMeasurements(double w, double h);
    // The control's touch area in its own space, grown to the minimum touch size.
    Rectangle touchArea() const;
    // True when a point of the control's space lies in its touch area.
    bool hitsOwnArea(const Point& localPoint) const;

    // Width and height bounded as the explicit or min/max values say.
    double clampWidth(double w) const;
    double clampHeight(double h) const;

private:
    // Initialises and queues the control when it reaches the stage.
    void onAddedToStage(Event& event);

    unsigned invalid_ = INVALIDATION_FLAG_ALL;
    unsigned delayedInvalid_ = 0;
    bool initialized_ = false;
    bool initializing_ = false;
    bool created_ = false;
    bool validating_ = false;
    bool enabled_ = true;
    std::vector<std::string> styleNames_;
    std::shared_ptr<IStyleProvider> styleProvider_;
    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    double actualWidth_ = 0.0;
    double actualHeight_ = 0.0;
    double minWidth_ = 0.0;
    double minHeight_ = 0.0;
    double maxWidth_ = std::numeric_limits<double>::infinity();
    double maxHeight_ = std::numeric_limits<double>::infinity();
    double minTouchWidth_ = 0.0;
    double minTouchHeight_ = 0.0;
};

}  // namespace vesk::platform
