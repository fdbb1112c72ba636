#pragma once

namespace vesk::platform {

class Control;

// Gives a control its look: called once, when the kit initialises the control.
class IStyleProvider {
public:
    virtual ~IStyleProvider() = default;
    // Sets the target's skins, formats and sizes.
    virtual void applyStyles(Control& target) = 0;
};

}  // namespace vesk::platform
