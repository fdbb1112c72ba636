/*
 * Turns game requests from the central bus into the current game and calls a callback once that
 * game is full. Both request kinds run adopt and then check. Later updates from an adopted game's
 * signal reach check through onGame. The player controller holds the current game, so check
 * compares against it rather than a copy kept here.
 */
#include "game/manager/GameListManager.hpp"

#include <iostream>
#include <sstream>

#include "foundation/baseutils/WatcherEvent.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/manager/GameOptionsVO.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/PlayerController.hpp"
#include "platform/core/Random.hpp"

namespace vesk::game {

GameListManager::GameListManager() {
    const auto& registry = foundation::Injector::getInstance();
    playerController = registry.injectById<PlayerController>(PlayerController::ID);
    currentGameController = registry.injectById<CurrentGameController>(CurrentGameController::ID);
    centralDispatcher()->add(this, &GameListManager::onBus);
}

void GameListManager::destroy() {
    ManagerBase::destroy();
    leaveCentralDispatcher();
    playerController.reset();
    currentGameController.reset();
    showGameScreen_ = nullptr;
}

std::string GameListManager::generateGameId() {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits, so 123.456789 becomes
    // "123.457_game".
    out << platform::Random::main().next() * 1000.0 << "_game";
    return out.str();
}

void GameListManager::onBus(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id == GameListManagerEvent::ADD_GAME) {
        const auto* game = dataCast<GamePtr>(&data);
        if (game == nullptr || !*game) {
            std::cerr << "[Vesk] the game list was asked to add something that is not a game\n";
            return;
        }
        // This own reference keeps the game alive through both calls, whatever listeners do with
        // the sender's data.
        const GamePtr keep = *game;
        adopt(keep);
        check(keep.get());
    } else if (id == GameListManagerEvent::CREATE_GAME) {
        const auto* options = dataCast<std::shared_ptr<GameOptionsVO>>(&data);
        // Missing or null options fall back to the defaults: mazaVesk false, galds true.
        const GameOptionsVO chosen = options != nullptr && *options ? **options : GameOptionsVO{};
        auto game = std::make_shared<GameVO>(generateGameId(), chosen.mazaVesk, chosen.galds);
        // Added before adopt subscribes, so onGame doesn't hear this user join; the check below
        // counts it.
        if (playerController && playerController->playerData()) game->addUser(playerController->playerData());
        adopt(game);
        check(game.get());
    }
}

void GameListManager::onGame(const std::string& id, platform::Object* target, const platform::Data&) {
    // A target that is not a GameVO casts to null, which check ignores.
    if (id == foundation::WatcherEvent::UPDATE) check(dynamic_cast<GameVO*>(target));
}

void GameListManager::adopt(const GamePtr& game) {
    if (playerController) playerController->setCurrentGame(game);
    if (const auto signal = game->dispatcher()) signal->add(this, &GameListManager::onGame);
}

void GameListManager::check(const GameVO* game) {
    if (game == nullptr || !playerController) return;
    const GamePtr current = playerController->currentGame();
    // Since game is non-null, a null current fails the first test and is never dereferenced.
    // Updates from a game that is no longer current stop here too.
    if (current.get() != game || current->userList()->size() != GameVO::MAX_USERS) return;
    if (showGameScreen_) {
        showGameScreen_();
    } else {
        std::cerr << "[Vesk] a game is ready but nothing shows the game screen\n";
    }
}

}  // namespace vesk::game
