/*
 * Keeps the known games and users in two lists that live in a model. Methods fetch their list anew
 * on each call, so one swapped in by a setter is used from the next call on. With no model,
 * look-ups give null and additions do nothing. Look-ups walk from the front, so the first match
 * wins.
 */
#include "game/service/GameController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::game {

void GameController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<GameModel>(GameModel::ID)) model_ = model;
}

std::shared_ptr<GameModel::GameList> GameController::gamelist() const {
    return model_ ? model_->gamelist() : nullptr;
}

void GameController::setGamelist(std::shared_ptr<GameModel::GameList> value) {
    if (model_) model_->setGamelist(std::move(value));
}

std::shared_ptr<GameModel::PlayerList> GameController::playerList() const {
    return model_ ? model_->playerList() : nullptr;
}

void GameController::setPlayerList(std::shared_ptr<GameModel::PlayerList> value) {
    if (model_) model_->setPlayerList(std::move(value));
}

void GameController::addUser(const UserPtr& user) {
    const auto players = playerList();
    if (!user || !players || players->contains(user)) return;
    players->addItem(user);
}

void GameController::removeUser(const UserPtr& user) {
    const auto players = playerList();
    if (!user || !players) return;
    players->removeItem(user);
}

// An id that no user has gives null, which removeUser ignores.
void GameController::removeUserByID(const std::string& id) { removeUser(getUserByID(id)); }

UserPtr GameController::getUserByID(const std::string& id) const {
    const auto players = playerList();
    if (!players) return nullptr;
    for (const auto& user : players->items()) {
        if (user && user->userID() == id) return user;
    }
    return nullptr;
}

// Unlike addUser, this does not check whether the game is already listed.
void GameController::addGame(const GamePtr& game) {
    const auto games = gamelist();
    if (game && games) games->addItem(game);
}

void GameController::removeGame(const GamePtr& game) {
    if (!game) return;
    // Listeners go first, so nothing raised on this signal by the steps below reaches them. A game
    // that is in no list is still stripped and destroyed.
    if (auto signal = game->dispatcher()) signal->removeAll();
    if (const auto games = gamelist()) games->removeItem(game);
    game->destroy();
}

GamePtr GameController::getGameByID(const std::string& id) const {
    const auto games = gamelist();
    if (!games) return nullptr;
    for (const auto& game : games->items()) {
        if (game && game->id() == id) return game;
    }
    return nullptr;
}

// Only empties the lists: unlike removeGame, it neither strips a game's listeners nor calls its
// destroy.
void GameController::clean() {
    if (const auto games = gamelist()) games->removeAllItems();
    if (const auto players = playerList()) players->removeAllItems();
}

}  // namespace vesk::game
