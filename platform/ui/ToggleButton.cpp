/*
 * Adds a selection to Button: trigger() flips it, and the overridden lookups pick the selected
 * look for a state, falling back to Button's own. A real change of the selection invalidates first
 * and then raises the change event.
 */
#include "platform/ui/ToggleButton.hpp"

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

std::shared_ptr<IStyleProvider> ToggleButton::defaultStyleProvider() const { return globalStyleProvider; }

void ToggleButton::setIsSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

void ToggleButton::trigger() {
    auto keepAlive = sharedSelf();
    Button::trigger();
    // The flip comes after the base trigger, so whatever that runs still sees the old selection.
    // It may also dispose the button, hence the held reference and the check.
    if (toggle_ && !disposed()) setIsSelected(!selected_);
}

std::shared_ptr<DisplayObject> ToggleButton::skinForState(const std::string& state) const {
    if (!selected_) return Button::skinForState(state);
    std::shared_ptr<DisplayObject> skin;
    if (state == STATE_DOWN) skin = selectedDownSkin_;
    if (state == STATE_HOVER) skin = selectedHoverSkin_;
    if (state == STATE_DISABLED) skin = selectedDisabledSkin_;
    // A selected button that is down tries the selected down skin, then the default selected skin,
    // then Button's skin for down.
    if (!skin) skin = defaultSelectedSkin_;
    return skin ? skin : Button::skinForState(state);
}

std::shared_ptr<DisplayObject> ToggleButton::iconForState(const std::string& state) const {
    // One selected icon serves all states.
    if (selected_ && defaultSelectedIcon_) return defaultSelectedIcon_;
    return Button::iconForState(state);
}

std::shared_ptr<const TextFormat> ToggleButton::formatForState(const std::string& state) const {
    if (selected_ && selectedFormat_) return selectedFormat_;
    return Button::formatForState(state);
}

void ToggleButton::dispose() {
    std::vector<std::shared_ptr<DisplayObject>> parts{defaultSelectedSkin_, selectedDownSkin_, selectedHoverSkin_,
                                                      selectedDisabledSkin_, defaultSelectedIcon_};
    Button::dispose();
    // Skins that were not on display still need disposing; the check skips those already disposed.
    for (auto& part : parts) {
        if (part && !part->disposed()) part->dispose();
    }
    defaultSelectedSkin_ = selectedDownSkin_ = selectedHoverSkin_ = selectedDisabledSkin_ = nullptr;
    defaultSelectedIcon_ = nullptr;
}

}  // namespace vesk::platform
