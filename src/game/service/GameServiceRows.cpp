/*
 * Builds the two tables from which the game engine's models and controllers are made. A template
 * turns a class into a row of its id and a maker, and each table is filled on the first call and
 * then handed out by reference.
 */
#include "game/service/GameServiceRows.hpp"

#include "game/service/CurrentGameController.hpp"
#include "game/service/CurrentGameModel.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameAssetsModel.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageModel.hpp"
#include "game/service/GameModel.hpp"
#include "game/service/PlayerController.hpp"
#include "game/service/PlayerModel.hpp"

namespace vesk::game {

namespace {

// Needs a static `ID` string and a default constructor. The row refers to `T::ID` itself, which
// lives as long as the program.
template <class T>
GameServiceRow row() {
    return {T::ID, [] { return std::make_shared<T>(); }};
}

}  // namespace

const std::vector<GameServiceRow>& gameModelRows() {
    // Filling the table makes no service; that waits until a row's maker is called.
    static const std::vector<GameServiceRow> rows = {row<PlayerModel>(), row<GameModel>(), row<CurrentGameModel>(),
                                                     row<GameAssetsModel>(), row<GameMessageModel>()};
    return rows;
}

const std::vector<GameServiceRow>& gameControllerRows() {
    static const std::vector<GameServiceRow> rows = {row<PlayerController>(), row<GameController>(),
                                                     row<CurrentGameController>(), row<GameAssetsController>(),
                                                     row<GameMessageController>()};
    return rows;
}

}  // namespace vesk::game
