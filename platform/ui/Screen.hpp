#pragma once

#include <string>

#include "platform/ui/IScreen.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace vesk::platform {

// The plain screen of a navigator: a layout group that knows its id and navigator.
class Screen : public LayoutGroup, public IScreen {
public:
    Screen() = default;

    // The screen protocol of navigators.
    const std::string& screenID() const override { return screenID_; }
    void setScreenID(const std::string& id) override { screenID_ = id; }
    ScreenNavigator* owner() const override { return owner_; }
    void setOwner(ScreenNavigator* owner) override { owner_ = owner; }

private:
    std::string screenID_;
    ScreenNavigator* owner_ = nullptr;
};

}  // namespace vesk::platform
