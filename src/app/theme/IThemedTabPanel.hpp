#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Scale9Image.hpp"

namespace vesk::app {

// What the theme sets on the game screen's tab panels: the nine-slice background and the pointer to the tab.
class IThemedTabPanel {
public:
    virtual ~IThemedTabPanel() = default;
    virtual void setBg(std::shared_ptr<platform::Scale9Image> bg) = 0;
    virtual void setPointer(std::shared_ptr<platform::Image> pointer) = 0;
};

}  // namespace vesk::app
