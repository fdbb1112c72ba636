#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectable.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserVO.hpp"

namespace vesk::game {

// The local user's own record and the current game.
class PlayerModel : public foundation::IInjectable {
public:
    static inline const std::string ID = "PlayerModel.ID";  // registry id

    PlayerModel() = default;

    void initInject() override {}
    void destroy() override {}
    // This model has no signal.
    std::shared_ptr<platform::Signal> dispatcher() override { return nullptr; }

    // The local user's record; null at start.
    const UserPtr& playerData() const { return playerData_; }
    void setPlayerData(UserPtr value) { playerData_ = std::move(value); }
    // The current game; null at start.
    const GamePtr& currentGame() const { return currentGame_; }
    void setCurrentGame(GamePtr value) { currentGame_ = std::move(value); }
    // Whether the current game holds three users, one of them the local user.
    bool isPlaying() const;

private:
    UserPtr playerData_;  // the user's own record
    GamePtr currentGame_;  // the game being played
};

}  // namespace vesk::game
