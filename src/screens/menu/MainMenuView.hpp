#pragma once

#include <memory>

#include "app/text/AutoLabel.hpp"
#include "platform/ui/Screen.hpp"

namespace vesk::screens::menu {

class MainMenuPM;

// The root screen: the rights notice at the bottom left; its buttons belong to the presenter, which is bound to
// the screen when it reaches the stage.
class MainMenuView : public platform::Screen {
public:
    MainMenuView();

    const std::shared_ptr<app::AutoLabel>& rightsNotice() const { return notice_; }

    // Lets the presenter go (it drops the buttons) and disposes the notice.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onNoticeReady(platform::Event& event);

    std::shared_ptr<app::AutoLabel> notice_;
    std::shared_ptr<MainMenuPM> presenter_;
    bool built_ = false;
};

}  // namespace vesk::screens::menu
