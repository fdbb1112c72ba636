/*
 * Supplies the tabs and pages of the about screen through the hooks that the base class calls
 * while it builds itself.
 */
#include "screens/info/AboutView.hpp"

#include "app/domain/AppConstants.hpp"
#include "app/domain/ViewList.hpp"
#include "screens/info/AboutPage.hpp"
#include "screens/info/AcknowledgementsPage.hpp"
#include "screens/info/PrivacyPage.hpp"

namespace vesk::screens::info {

AboutView::AboutView() { setScreenID(app::ViewList::ABOUT); }

void AboutView::initData() {
    collection = "about";
    distributeTabSizes = true;
}

// Each id here must also be registered in fillContent, because choosing a tab shows the screen of
// the same id.
void AboutView::fillMenuList() { menuList_ = {"about", "acknowledgements"}; }

void AboutView::fillContent() {
    using platform::ScreenNavigatorItem;
    content()->addScreen("about", ScreenNavigatorItem::ofClass<AboutPage>());
    // The lite edition's privacy page has no tab.
    if (app::AppConstants::liteVersion) content()->addScreen("privacy", ScreenNavigatorItem::ofClass<PrivacyPage>());
    content()->addScreen("acknowledgements", ScreenNavigatorItem::ofClass<AcknowledgementsPage>());
}

}  // namespace vesk::screens::info
