/*
 * Registers the menu's model, its screen and the settings dialog with the application. The model
 * and the dialog are passed as factories, so neither is created until the factory is called.
 */
#include "screens/menu/Install.hpp"

#include "app/config/VeskConfig.hpp"
#include "app/domain/ViewList.hpp"
#include "app/view/RootView.hpp"
#include "screens/menu/MainMenuPM.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/menu/Settings.hpp"

namespace vesk::screens::menu {

void install() {
    app::VeskConfig::provide(MainMenuPM::ID, [] { return std::make_shared<MainMenuPM>(); });
    app::RootView::provideScreen(app::ViewList::MAIN_MENU, platform::ScreenNavigatorItem::ofClass<MainMenuView>());
    app::RootView::provideSettingsDialog([] { return std::make_shared<Settings>(); });
}

}  // namespace vesk::screens::menu
