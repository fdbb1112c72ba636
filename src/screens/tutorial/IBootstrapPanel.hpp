#pragma once

#include <string>

namespace vesk::screens::tutorial {

// The instruction drawer as its owner drives it.
class IBootstrapPanel {
public:
    virtual ~IBootstrapPanel() = default;
    // Disables the masked buttons (drawn at half alpha).
    virtual void blockButtons(unsigned buttons) = 0;
    // Enables the masked buttons; one enabling undoes any number of blockings.
    virtual void enableButtons(unsigned buttons) = 0;
    // New headline and text from the "tutorial" collection, laid out anew.
    virtual void changeText(const std::string& headlineTextID, const std::string& contentTextID) = 0;
    // Closes or opens the drawer, sliding or at once.
    virtual void hide(bool tween = true) = 0;
    virtual void show(bool tween = true) = 0;
    // The side: "BootstrapPanelBase.LEFT" or "BootstrapPanelBase.RIGHT".
    virtual const std::string& position() const = 0;
    virtual void setPosition(const std::string& side) = 0;
};

}  // namespace vesk::screens::tutorial
