/*
 * Registers the game screen with the application: two asset services and the presentation model
 * under their IDs, the view under the navigator's game entry, and the dialog that the main menu
 * opens for a new game. install() hands over factories and a class, so it builds none of these
 * objects itself.
 */
#include "screens/game/Install.hpp"

#include "app/config/VeskConfig.hpp"
#include "app/domain/ViewList.hpp"
#include "app/view/RootView.hpp"
#include "screens/game/GameView.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"
#include "screens/game/presentation/GameViewAssetsModel.hpp"
#include "screens/game/presentation/GameViewPM.hpp"
#include "screens/menu/MainMenuPM.hpp"
#include "screens/menu/SingleGame.hpp"

namespace vesk::screens::game {

void install() {
    app::VeskConfig::provide(GameViewAssetsModel::ID, [] { return std::make_shared<GameViewAssetsModel>(); });
    app::VeskConfig::provide(GameViewAssetsController::ID,
                             [] { return std::make_shared<GameViewAssetsController>(); });
    app::VeskConfig::provide(GameViewPM::ID, [] { return std::make_shared<GameViewPM>(); });
    app::RootView::provideScreen(app::ViewList::GAME, platform::ScreenNavigatorItem::ofClass<GameView>());
    // The main menu's single-player button opens the new-game dialog, which leads to this screen.
    menu::MainMenuPM::setNewGameHandler([] { return std::make_shared<menu::SingleGame>(); });
}

}  // namespace vesk::screens::game
