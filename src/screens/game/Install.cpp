#include "screens/game/Install.hpp"

#include "app/config/VeskConfig.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"
#include "screens/game/presentation/GameViewAssetsModel.hpp"

namespace vesk::screens::game {

void install() {
    app::VeskConfig::provide(GameViewAssetsModel::ID, [] { return std::make_shared<GameViewAssetsModel>(); });
    app::VeskConfig::provide(GameViewAssetsController::ID,
                             [] { return std::make_shared<GameViewAssetsController>(); });
}

}  // namespace vesk::screens::game
