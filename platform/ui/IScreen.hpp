#pragma once

#include <string>

namespace vesk::platform {

class ScreenNavigator;

// A screen shown by a screen navigator: knows its id and its navigator while it is shown.
class IScreen {
public:
    virtual ~IScreen() = default;
    // The id the navigator showed the screen by.
    virtual const std::string& screenID() const = 0;
    virtual void setScreenID(const std::string& id) = 0;
    // The navigator that shows the screen, or null.
    virtual ScreenNavigator* owner() const = 0;
    virtual void setOwner(ScreenNavigator* owner) = 0;
};

}  // namespace vesk::platform
