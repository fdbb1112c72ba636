/*
 * Registers factories for the tutorial's model and presenter under their ids, and the tutorial's
 * view class under its screen id. Neither the model nor the presenter is built here, only when its
 * lambda is called.
 */
#include "screens/tutorial/Install.hpp"

#include <memory>

#include "app/config/VeskConfig.hpp"
#include "app/domain/ViewList.hpp"
#include "app/view/RootView.hpp"
#include "screens/tutorial/TutorialModel.hpp"
#include "screens/tutorial/TutorialPM.hpp"
#include "screens/tutorial/TutorialView.hpp"

namespace vesk::screens::tutorial {

void install() {
    app::VeskConfig::provide(TutorialModel::ID, [] { return std::make_shared<TutorialModel>(); });
    app::VeskConfig::provide(TutorialPM::ID, [] { return std::make_shared<TutorialPM>(); });
    app::RootView::provideScreen(app::ViewList::TUTORIAL, platform::ScreenNavigatorItem::ofClass<TutorialView>());
}

}  // namespace vesk::screens::tutorial
