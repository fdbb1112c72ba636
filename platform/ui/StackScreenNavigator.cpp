/*
 * Keeps a history of screen ids and leaves the actual switch to the base class's changeScreen.
 * Each navigation call first offers itself to deferWhileTransitioning and, when that takes it,
 * returns with the stack untouched. The stack therefore changes only in the call that really runs.
 */
#include "platform/ui/StackScreenNavigator.hpp"

#include <cstdio>

namespace vesk::platform {

DisplayObject* StackScreenNavigator::pushScreen(const std::string& id, std::optional<ScreenTransition> transition) {
    if (!hasScreen(id)) {
        std::fprintf(stderr, "ui: cannot push unknown screen \"%s\"\n", id.c_str());
        return nullptr;
    }
    // Resolved before the deferral, so a queued push keeps the transition that applied when it was
    // requested.
    const ScreenTransition t = transition ? *transition : pushTransition_;
    if (deferWhileTransitioning([this, id, t] { pushScreen(id, t); })) return nullptr;
    DisplayObject* screen = changeScreen(id, t);
    // The id is recorded only once a screen was made, so a failed change leaves no entry.
    if (screen != nullptr) stack_.push_back(id);
    return screen;
}

DisplayObject* StackScreenNavigator::popScreen(std::optional<ScreenTransition> transition) {
    const ScreenTransition t = transition ? *transition : popTransition_;
    if (deferWhileTransitioning([this, t] { popScreen(t); })) return nullptr;
    // Tested after the deferral, so a queued pop is judged by the stack as it is when it runs.
    if (stack_.size() < 2) return nullptr;
    stack_.pop_back();
    return changeScreen(stack_.back(), t);
}

DisplayObject* StackScreenNavigator::popToRootScreen(std::optional<ScreenTransition> transition) {
    // An empty pop-to-root transition falls back to the pop transition.
    const ScreenTransition t = transition ? *transition : popToRootTransition_ ? popToRootTransition_ : popTransition_;
    if (deferWhileTransitioning([this, t] { popToRootScreen(t); })) return nullptr;
    if (stack_.size() < 2) return nullptr;
    stack_.resize(1);
    return changeScreen(stack_.back(), t);
}

const std::string& StackScreenNavigator::rootScreenID() const {
    static const std::string none;
    return stack_.empty() ? none : stack_.front();
}

void StackScreenNavigator::setRootScreenID(const std::string& id) {
    if (deferWhileTransitioning([this, id] { setRootScreenID(id); })) return;
    stack_.clear();
    if (id.empty() || !hasScreen(id)) {
        if (!id.empty()) std::fprintf(stderr, "ui: unknown root screen \"%s\"\n", id.c_str());
        changeScreen("", ScreenTransition{});
        return;
    }
    if (changeScreen(id, ScreenTransition{}) != nullptr) stack_.push_back(id);
}

void StackScreenNavigator::dispose() {
    stack_.clear();
    ScreenNavigator::dispose();
}

}  // namespace vesk::platform
