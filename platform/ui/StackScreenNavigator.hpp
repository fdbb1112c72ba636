#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ScreenNavigator.hpp"

namespace vesk::platform {

// A screen navigator with a history: push shows a screen above the current one, pop goes back to the one
// below it (made anew), and the root screen is the bottom of the stack.
class StackScreenNavigator : public ScreenNavigator {
public:
    StackScreenNavigator() = default;

    // Shows the screen of `id` above the current one; null for an unknown id or while a transition runs
    // (the push then happens when it ends).
    DisplayObject* pushScreen(const std::string& id, std::optional<ScreenTransition> transition = std::nullopt);
    // Goes back to the screen below the current one; nothing when the current one is the root.
    DisplayObject* popScreen(std::optional<ScreenTransition> transition = std::nullopt);
    // Goes back to the root screen.
    DisplayObject* popToRootScreen(std::optional<ScreenTransition> transition = std::nullopt);

    // The bottom screen's id; setting it empties the stack and shows that screen at once (empty: no screen).
    const std::string& rootScreenID() const;
    void setRootScreenID(const std::string& id);
    // Number of screens on the stack, the shown one included.
    std::size_t stackCount() const { return stack_.size(); }

    // The transitions of push, pop and pop-to-root.
    const ScreenTransition& pushTransition() const { return pushTransition_; }
    void setPushTransition(ScreenTransition t) { pushTransition_ = std::move(t); }
    const ScreenTransition& popTransition() const { return popTransition_; }
    void setPopTransition(ScreenTransition t) { popTransition_ = std::move(t); }
    const ScreenTransition& popToRootTransition() const { return popToRootTransition_; }
    void setPopToRootTransition(ScreenTransition t) { popToRootTransition_ = std::move(t); }

    void dispose() override;

private:
    std::vector<std::string> stack_;
    ScreenTransition pushTransition_;
    ScreenTransition popTransition_;
    ScreenTransition popToRootTransition_;
};

}  // namespace vesk::platform
