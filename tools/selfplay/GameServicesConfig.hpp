#pragma once

#include <memory>
#include <utility>

#include "foundation/injection/AbstractInjectConfig.hpp"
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
#include "game/vo/CardVO.hpp"

namespace vesk::tools {

// The game-state services a game needs without a screen, registered as the app registers them (models first),
// holding the given deck. Header-only so the engine and computer-player tests register the very same list.
class GameServicesConfig : public foundation::AbstractInjectConfig {
public:
    explicit GameServicesConfig(game::CardVector deck) {
        using namespace vesk::game;
        auto assets = std::make_shared<GameAssetsModel>();
        assets->cardInfoList = std::make_shared<CardVector>(std::move(deck));
        addInjectable(GameAssetsModel::ID, assets);
        addInjectable(GameModel::ID, std::make_shared<GameModel>());
        addInjectable(PlayerModel::ID, std::make_shared<PlayerModel>());
        addInjectable(CurrentGameModel::ID, std::make_shared<CurrentGameModel>());
        addInjectable(GameMessageModel::ID, std::make_shared<GameMessageModel>());
        addInjectable(GameAssetsController::ID, std::make_shared<GameAssetsController>());
        addInjectable(GameController::ID, std::make_shared<GameController>());
        addInjectable(PlayerController::ID, std::make_shared<PlayerController>());
        addInjectable(CurrentGameController::ID, std::make_shared<CurrentGameController>());
        addInjectable(GameMessageController::ID, std::make_shared<GameMessageController>());
    }
};

}  // namespace vesk::tools
