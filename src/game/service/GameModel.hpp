#pragma once

#include <memory>

#include "foundation/baseutils/ArrayList.hpp"
#include "foundation/injection/IInjectable.hpp"
#include "game/vo/GameVO.hpp"

namespace vesk::game {

// The known games and users.
class GameModel : public foundation::IInjectable {
public:
    static inline const std::string ID = "GameModel.ID";  // registry id

    using GameList = foundation::ArrayList<GamePtr>;  // the games
    using PlayerList = foundation::ArrayList<UserPtr>;  // the users

    GameModel();

    void initInject() override {}
    void destroy() override {}
    std::shared_ptr<platform::Signal> dispatcher() override { return dispatcher_; }

    // The list of known games.
    const std::shared_ptr<GameList>& gamelist() const { return gamelist_; }
    void setGamelist(std::shared_ptr<GameList> value) { gamelist_ = std::move(value); }
    // The list of known users.
    const std::shared_ptr<PlayerList>& playerList() const { return playerList_; }
    void setPlayerList(std::shared_ptr<PlayerList> value) { playerList_ = std::move(value); }

private:
    std::shared_ptr<GameList> gamelist_;  // the games
    std::shared_ptr<PlayerList> playerList_;  // the users
    std::shared_ptr<platform::Signal> dispatcher_;  // the own signal
};

}  // namespace vesk::game
