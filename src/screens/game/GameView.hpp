#pragma once

#include <memory>

#include "screens/game/GameViewBase.hpp"

namespace vesk::screens::game {

class GameViewPM;

// The game screen ("ViewList.GAME"): the game view bound to the game screen's presentation model, which it
// hands itself to once its parts are built and activates when the push transition has ended.
class GameView : public GameViewBase {
public:
    GameView();

    const std::shared_ptr<GameViewPM>& presentationModel() const { return gameViewPM_; }

    void dispose() override;

protected:
    void inject() override;
    void ready() override;
    void activateView() override;

private:
    std::shared_ptr<GameViewPM> gameViewPM_;
};

}  // namespace vesk::screens::game
