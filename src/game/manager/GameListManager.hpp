#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/displaylist/ManagerBase.hpp"
#include "game/manager/IGameListManager.hpp"
#include "game/vo/GameVO.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

class PlayerController;
class CurrentGameController;

// Decides when a game is ready to be played: it adopts the game that a request on the central bus hands it as
// the current game, watches that game's users, and shows the game screen as soon as the current game has three.
// Showing the screen is handed to the app (the navigator lives above the game engine).
class GameListManager : public foundation::ManagerBase, public IGameListManager {
public:
    // Looks up the player and current-game services and starts listening to the central bus.
    GameListManager();

    // Sets what shows the game screen (the root view pushes "ViewList.GAME" onto its navigator).
    void setShowGameScreen(std::function<void()> show) { showGameScreen_ = std::move(show); }

    // Clears the own signal, stops listening to the bus and drops its references.
    void destroy() override;

    // A new game id: a random number from 0 to 1000 as decimal text, followed by "_game".
    static std::string generateGameId();

private:
    // Requests on the central bus.
    void onBus(const std::string& id, platform::Object* target, const platform::Data& data);
    // A user joined an adopted game.
    void onGame(const std::string& id, platform::Object* target, const platform::Data& data);
    // Makes the game the current game and watches its users.
    void adopt(const GamePtr& game);
    // Shows the game screen when the game is the current game and has exactly three users.
    void check(const GameVO* game);

    std::shared_ptr<PlayerController> playerController;            // holds the current game
    std::shared_ptr<CurrentGameController> currentGameController;  // looked up, not used
    std::function<void()> showGameScreen_;                         // shows the game screen
};

}  // namespace vesk::game
