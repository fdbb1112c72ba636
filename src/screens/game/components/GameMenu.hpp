#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "screens/game/components/IGameMenu.hpp"

namespace vesk::screens::game {

// The game screen's exit button in the bottom-left corner, 5 points from the stage's edges. The menu only builds
// and places it; the presenters listen to it and enable or disable it.
class GameMenu : public foundation::ExtendedSprite, public IGameMenu {
public:
    static inline const std::string EXIT_BUTTON_NAME = "exit_btn";
    static constexpr double MARGIN = 5.0;

    GameMenu();

    platform::DisplayObject& display() override { return *this; }
    std::shared_ptr<platform::Button> exitButton() const override { return exitButton_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);

    std::shared_ptr<platform::Button> exitButton_;
};

}  // namespace vesk::screens::game
