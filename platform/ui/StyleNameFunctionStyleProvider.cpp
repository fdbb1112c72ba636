/*
 * Maps style names to styling functions in a small list searched from the front, and runs the
 * matching ones on a control. Registering a known name replaces its entry, so a name occurs at
 * most once.
 */
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

#include <algorithm>

#include "platform/ui/Control.hpp"

namespace vesk::platform {

void StyleNameFunctionStyleProvider::setFunctionForStyleName(const std::string& name, StyleFunction fn) {
    auto it = std::find_if(byName_.begin(), byName_.end(), [&](const auto& entry) { return entry.first == name; });
    if (!fn) {
        if (it != byName_.end()) byName_.erase(it);
        return;
    }
    if (it != byName_.end()) {
        it->second = std::move(fn);
    } else {
        byName_.emplace_back(name, std::move(fn));
    }
}

// Returns a copy, so a function that is running stays intact even if it replaces or removes its
// own entry.
StyleNameFunctionStyleProvider::StyleFunction StyleNameFunctionStyleProvider::functionForStyleName(
    const std::string& name) const {
    for (const auto& [key, fn] : byName_) {
        if (key == name) return fn;
    }
    return {};
}

bool StyleNameFunctionStyleProvider::hasStyleName(const std::string& name) const {
    return static_cast<bool>(functionForStyleName(name));
}

void StyleNameFunctionStyleProvider::applyStyles(Control& target) {
    bool styledByName = false;
    // A copy of the names: a styling function may add names to its target.
    const std::vector<std::string> names = target.styleNames();
    // Names added by a styling function during this loop are not looked up in this pass.
    for (const auto& name : names) {
        if (auto fn = functionForStyleName(name)) {
            fn(target);
            styledByName = true;
        }
    }
    // One match is enough to skip the default, so a named style has to set up everything it needs
    // itself.
    if (!styledByName && defaultFunction_) defaultFunction_(target);
}

}  // namespace vesk::platform
