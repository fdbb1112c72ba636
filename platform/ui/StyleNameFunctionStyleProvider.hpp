#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/IStyleProvider.hpp"

namespace vesk::platform {

// A style provider of one control class: an optional default styling function and styling functions by
// style name. A control that carries names the provider knows gets the function of each such name, in the
// order of the control's names; a control carrying none of them gets the default function.
class StyleNameFunctionStyleProvider : public IStyleProvider {
public:
    // Styles one control.
    using StyleFunction = std::function<void(Control&)>;

    // Wraps a function of a concrete control type; it is not called for a control of another type.
    template <class T, class F>
    static StyleFunction typed(F fn) {
        return [fn = std::move(fn)](Control& control) {
            if (auto* target = dynamic_cast<T*>(&control)) fn(*target);
        };
    }

    // The function for controls that carry none of the registered names.
    const StyleFunction& defaultStyleFunction() const { return defaultFunction_; }
    void setDefaultStyleFunction(StyleFunction fn) { defaultFunction_ = std::move(fn); }

    // Registers (or replaces, or with an empty function removes) the function of a style name.
    void setFunctionForStyleName(const std::string& name, StyleFunction fn);
    // The function of a style name, or an empty one.
    StyleFunction functionForStyleName(const std::string& name) const;
    // True when a function is registered for the name.
    bool hasStyleName(const std::string& name) const;

    // Runs the functions of the target's names, or the default.
    void applyStyles(Control& target) override;

private:
    StyleFunction defaultFunction_;
    std::vector<std::pair<std::string, StyleFunction>> byName_;
};

}  // namespace vesk::platform
