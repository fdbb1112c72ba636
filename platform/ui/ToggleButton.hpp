#pragma once

#include "platform/ui/Button.hpp"

namespace vesk::platform {

// A button that keeps a selected state: a trigger toggles it (when isToggle) and raises "change". Selected
// states have skins, icons and label formats of their own; a selected state without one shows the default
// selected one, and without that the unselected one.
class ToggleButton : public Button {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    ToggleButton() = default;

    // The selected state.
    bool isSelected() const { return selected_; }
    // Changes the selection and raises "change" when it changed.
    void setIsSelected(bool selected);
    // False: a trigger does not toggle (the owner selects, as a tab bar does).
    bool isToggle() const { return toggle_; }
    void setIsToggle(bool v) { toggle_ = v; }

    // Skins, icon and label format of the selected states.
    std::shared_ptr<DisplayObject> defaultSelectedSkin() const { return defaultSelectedSkin_; }
    void setDefaultSelectedSkin(std::shared_ptr<DisplayObject> v) { setPart(defaultSelectedSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> selectedDownSkin() const { return selectedDownSkin_; }
    void setSelectedDownSkin(std::shared_ptr<DisplayObject> v) { setPart(selectedDownSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> selectedHoverSkin() const { return selectedHoverSkin_; }
    void setSelectedHoverSkin(std::shared_ptr<DisplayObject> v) { setPart(selectedHoverSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> selectedDisabledSkin() const { return selectedDisabledSkin_; }
    void setSelectedDisabledSkin(std::shared_ptr<DisplayObject> v) { setPart(selectedDisabledSkin_, std::move(v)); }
    std::shared_ptr<DisplayObject> defaultSelectedIcon() const { return defaultSelectedIcon_; }
    void setDefaultSelectedIcon(std::shared_ptr<DisplayObject> v) { setPart(defaultSelectedIcon_, std::move(v)); }
    std::shared_ptr<const TextFormat> defaultSelectedLabelFormat() const { return selectedFormat_; }
    void setDefaultSelectedLabelFormat(std::shared_ptr<const TextFormat> v) { setFormat(selectedFormat_, std::move(v)); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    std::shared_ptr<DisplayObject> skinForState(const std::string& state) const override;
    std::shared_ptr<DisplayObject> iconForState(const std::string& state) const override;
    std::shared_ptr<const TextFormat> formatForState(const std::string& state) const override;
    void trigger() override;

private:
    bool selected_ = false;
    bool toggle_ = true;
    std::shared_ptr<DisplayObject> defaultSelectedSkin_, selectedDownSkin_, selectedHoverSkin_, selectedDisabledSkin_;
    std::shared_ptr<DisplayObject> defaultSelectedIcon_;
    std::shared_ptr<const TextFormat> selectedFormat_;
};

}  // namespace vesk::platform
