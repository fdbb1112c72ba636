#pragma once

#include <memory>
#include <string>

#include "platform/ui/Align.hpp"
#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/PaddedControl.hpp"
#include "platform/ui/IStyleProvider.hpp"
#include "platform/ui/PointerInput.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A pressable control with a skin, an optional icon and an optional label per state (up, down, hover,
// disabled; a state without its own shows the up one). A touch that begins and ends on it raises
// "triggered"; a disabled button ignores touches. The touch area may be larger than the button
// (minTouchWidth/Height) without changing its measured size; while down it may be scaled about its centre.
class Button : public PaddedControl {
public:
    // The states a button shows.
    static inline const std::string STATE_UP = "up";
    static inline const std::string STATE_DOWN = "down";
    static inline const std::string STATE_HOVER = "hover";
    static inline const std::string STATE_DISABLED = "disabled";

    // Where the icon sits beside the label.
    enum class IconPosition { LEFT, RIGHT, TOP, BOTTOM };

    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    Button();

    // --- Content ----------------------------------------------------------------------------------------
    const std::string& label() const { return label_; }
    void setLabel(const std::string& text);
    // False: the button has no label renderer at all (picture buttons).
    bool hasLabelTextRenderer() const { return hasLabelTextRenderer_; }
    void setHasLabelTextRenderer(bool v);
    // The label renderer once the button has validated (or null).
    BaseTextRenderer* labelTextRenderer() const { return labelRenderer_.get(); }
    // The state shown now.
    const std::string& currentState() const { return state_; }

    // --- Skins, icons and label formats per state -------------------------------------------------------
    std::shared_ptr<DisplayObject> defaultSkin() const { return defaultSkin_; }
    void setDefaultSkin(std::shared_ptr<DisplayObject> v) { setPart(defaultSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> downSkin() const { return downSkin_; }
    void setDownSkin(std::shared_ptr<DisplayObject> v) { setPart(downSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> hoverSkin() const { return hoverSkin_; }
    void setHoverSkin(std::shared_ptr<DisplayObject> v) { setPart(hoverSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> disabledSkin() const { return disabledSkin_; }
    void setDisabledSkin(std::shared_ptr<DisplayObject> v) { setPart(disabledSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> defaultIcon() const { return defaultIcon_; }
    void setDefaultIcon(std::shared_ptr<DisplayObject> v) { setPart(defaultIcon_, std::move(v)); }
    std::shared_ptr<DisplayObject> downIcon() const { return downIcon_; }
    void setDownIcon(std::shared_ptr<DisplayObject> v) { setPart(downIcon_, std::move(v)); }
    std::shared_ptr<DisplayObject> hoverIcon() const { return hoverIcon_; }
    void setHoverIcon(std::shared_ptr<DisplayObject> v) { setPart(hoverIcon_, std::move(v)); }
    std::shared_ptr<DisplayObject> disabledIcon() const { return disabledIcon_; }
    void setDisabledIcon(std::shared_ptr<DisplayObject> v) { setPart(disabledIcon_, std::move(v)); }
    std::shared_ptr<const TextFormat> defaultLabelFormat() const { return defaultFormat_; }
    void setDefaultLabelFormat(std::shared_ptr<const TextFormat> v) { setFormat(defaultFormat_, std::move(v)); }
    std::shared_ptr<const TextFormat> downLabelFormat() const { return downFormat_; }
    void setDownLabelFormat(std::shared_ptr<const TextFormat> v) { setFormat(downFormat_, std::move(v)); }
    std::shared_ptr<const TextFormat> hoverLabelFormat() const { return hoverFormat_; }
    void setHoverLabelFormat(std::shared_ptr<const TextFormat> v) { setFormat(hoverFormat_, std::move(v)); }
    std::shared_ptr<const TextFormat> disabledLabelFormat() const { return disabledFormat_; }
    void setDisabledLabelFormat(std::shared_ptr<const TextFormat> v) { setFormat(disabledFormat_, std::move(v)); }
    // The skin, icon and format shown now (null when there is none).
    DisplayObject* currentSkin() const { return shownSkin_.get(); }
    DisplayObject* currentIcon() const { return shownIcon_.get(); }
    std::shared_ptr<const TextFormat> currentLabelFormat() const;

    // --- Layout -----------------------------------------------------------------------------------------
    // Space between the icon and the label.
    double gap() const { return gap_; }
    void setGap(double v) { setNumber(gap_, v); }
    IconPosition iconPosition() const { return iconPosition_; }
    void setIconPosition(IconPosition v);
    // Where the icon and label sit inside the padding.
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalAlign v);
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign v);
    // Moves the icon or the label from its laid-out place.
    double iconOffsetX() const { return iconOffsetX_; }
    void setIconOffsetX(double v) { setNumber(iconOffsetX_, v); }
    double iconOffsetY() const { return iconOffsetY_; }
    void setIconOffsetY(double v) { setNumber(iconOffsetY_, v); }
    double labelOffsetX() const { return labelOffsetX_; }
    void setLabelOffsetX(double v) { setNumber(labelOffsetX_, v); }
    double labelOffsetY() const { return labelOffsetY_; }
    void setLabelOffsetY(double v) { setNumber(labelOffsetY_, v); }
    // Scale of the button's picture while down or hovered (1: none); the layout size stays.
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double v) { setNumber(scaleWhenDown_, v); }
    double scaleWhenHovering() const { return scaleWhenHovering_; }
    void setScaleWhenHovering(double v) { setNumber(scaleWhenHovering_, v); }

    // Every point of the touch area hits the button itself, never its parts.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void initialize() override;
    void draw() override;
    // The skin, icon and label format of a state; toggle buttons add their selected variants.
    virtual std::shared_ptr<DisplayObject> skinForState(const std::string& state) const;
    // The icon and the label format of a state.
    virtual std::shared_ptr<DisplayObject> iconForState(const std::string& state) const;
    virtual std::shared_ptr<const TextFormat> formatForState(const std::string& state) const;
    // A touch began and ended on the button.
    virtual void trigger();
    // Changes the shown state.
    void changeState(const std::string& state);
    // Setters that invalidate what a skin, a format or a number changes.
    void setPart(std::shared_ptr<DisplayObject>& field, std::shared_ptr<DisplayObject> value);
    void setFormat(std::shared_ptr<const TextFormat>& field, std::shared_ptr<const TextFormat> value);
    void setNumber(double& field, double value);

private:
    // Touch handling: down, dragged off and on, up on the button (trigger), hover.
    void onTouch(Event& event);
    // A button taken off the stage forgets its touch.
    void onRemovedFromStage(Event& event);
    // Shows the skin, icon and label format of the current state.
    void refreshParts();
    // Puts one part into the content, replacing the one shown.
    void showPart(std::shared_ptr<DisplayObject>& shown, const std::shared_ptr<DisplayObject>& wanted, int index);
    // A part's size before the button resized it.
    Point naturalSizeOf(const DisplayObject* part) const;
    // Measures the button and places skin, icon and label.
    void layoutContent();

    std::shared_ptr<Sprite> content_;
    std::shared_ptr<BaseTextRenderer> labelRenderer_;
    std::string label_;
    bool hasLabelTextRenderer_ = true;
    std::string state_ = STATE_UP;
    int touchId_ = -1;
    bool hovering_ = false;

    std::shared_ptr<DisplayObject> defaultSkin_, downSkin_, hoverSkin_, disabledSkin_;
    std::shared_ptr<DisplayObject> defaultIcon_, downIcon_, hoverIcon_, disabledIcon_;
    std::shared_ptr<const TextFormat> defaultFormat_, downFormat_, hoverFormat_, disabledFormat_;
    std::shared_ptr<DisplayObject> shownSkin_, shownIcon_;
    // Sizes that skins and icons had when they were given to the button (they are resized later).
    std::vector<std::pair<const DisplayObject*, Point>> naturalSizes_;

    double gap_ = 0.0;
    IconPosition iconPosition_ = IconPosition::LEFT;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::CENTER;
    VerticalAlign verticalAlign_ = VerticalAlign::MIDDLE;
    double iconOffsetX_ = 0.0, iconOffsetY_ = 0.0, labelOffsetX_ = 0.0, labelOffsetY_ = 0.0;
    double scaleWhenDown_ = 1.0, scaleWhenHovering_ = 1.0;
};

}  // namespace vesk::platform
