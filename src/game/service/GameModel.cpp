/*
 * Gives the model its two lists and its signal, so that none is null at start.
 */
#include "game/service/GameModel.hpp"

namespace vesk::game {

GameModel::GameModel()
    : gamelist_(std::make_shared<GameList>()),
      playerList_(std::make_shared<PlayerList>()),
      dispatcher_(std::make_shared<platform::Signal>()) {}

}  // namespace vesk::game
