/*
 * Sets up the rules screen: the constructor gives it its screen id, and the overrides supply the
 * text collection, the order of the tabs and the page class behind each tab.
 */
#include "screens/info/RulesView.hpp"

#include "app/domain/ViewList.hpp"
#include "screens/info/RulesDeckPage.hpp"
#include "screens/info/RulesGamePlayPage.hpp"
#include "screens/info/RulesGameTypesPage.hpp"
#include "screens/info/RulesIntroductionPage.hpp"
#include "screens/info/RulesPointCountingPage.hpp"
#include "screens/info/RulesThrumpsPage.hpp"

namespace vesk::screens::info {

RulesView::RulesView() { setScreenID(app::ViewList::RULES); }

void RulesView::initData() { collection = "rules"; }

void RulesView::fillMenuList() {
    // The same six names are the screen ids in fillContent(), so a tab added or renamed here needs
    // the same change there.
    menuList_ = {"introduction", "deck", "thrumps", "game_play", "game_types", "point_counting"};
}

void RulesView::fillContent() {
    using platform::ScreenNavigatorItem;
    content()->addScreen("introduction", ScreenNavigatorItem::ofClass<RulesIntroductionPage>());
    content()->addScreen("deck", ScreenNavigatorItem::ofClass<RulesDeckPage>());
    content()->addScreen("thrumps", ScreenNavigatorItem::ofClass<RulesThrumpsPage>());
    content()->addScreen("game_play", ScreenNavigatorItem::ofClass<RulesGamePlayPage>());
    content()->addScreen("game_types", ScreenNavigatorItem::ofClass<RulesGameTypesPage>());
    content()->addScreen("point_counting", ScreenNavigatorItem::ofClass<RulesPointCountingPage>());
}

}  // namespace vesk::screens::info
