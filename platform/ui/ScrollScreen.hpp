#pragma once

#include <string>

#include "platform/ui/IScreen.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A screen that scrolls its content (the pages of the tabbed info screens).
class ScrollScreen : public ScrollContainer, public IScreen {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    ScrollScreen() = default;

    // The screen protocol of navigators.
    const std::string& screenID() const override { return screenID_; }
    void setScreenID(const std::string& id) override { screenID_ = id; }
    ScreenNavigator* owner() const override { return owner_; }
    void setOwner(ScreenNavigator* owner) override { owner_ = owner; }

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;

private:
    std::string screenID_;
    ScreenNavigator* owner_ = nullptr;
};

}  // namespace vesk::platform
