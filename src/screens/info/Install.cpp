/*
 * Hands RootView one navigator item each for the RULES and ABOUT ids, made from the view classes
 * RulesView and AboutView.
 */
#include "screens/info/Install.hpp"

#include "app/domain/ViewList.hpp"
#include "app/view/RootView.hpp"
#include "screens/info/AboutView.hpp"
#include "screens/info/RulesView.hpp"

namespace vesk::screens::info {

void install() {
    app::RootView::provideScreen(app::ViewList::RULES, platform::ScreenNavigatorItem::ofClass<RulesView>());
    app::RootView::provideScreen(app::ViewList::ABOUT, platform::ScreenNavigatorItem::ofClass<AboutView>());
}

}  // namespace vesk::screens::info
