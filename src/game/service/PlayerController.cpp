/*
 * Fetches the player model from the registry by its id; a failed lookup keeps any model set
 * earlier.
 */
#include "game/service/PlayerController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::game {

void PlayerController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<PlayerModel>(PlayerModel::ID)) model_ = model;
}

}  // namespace vesk::game
