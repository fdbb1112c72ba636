#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/TabBar.hpp"

namespace vesk::app {
class AssetsController;
class LanguageController;
class ManagerController;
}  // namespace vesk::app

namespace vesk::screens::info {

// A screen of tabs: a header with the back button and the shown tab's headline, a vertical tab bar on the left and
// a page navigator on the right that shows one page per tab. Subclasses name the collection, the tabs and pages.
class BaseTabView : public platform::Screen {
public:
    static constexpr double CONTENT_PADDING = 10.0;
    // The headline's style: the page headline's look in a colour that reads on the header.
    static inline const std::string HEADLINE_STYLE = "rulesHeaderTitle";

    BaseTabView();

    // --- Parts, for checks ------------------------------------------------------------------------------------
    const std::vector<std::string>& menuList() const { return menuList_; }
    const std::shared_ptr<platform::TabBar>& tabBar() const { return tabBar_; }
    const std::shared_ptr<platform::ScreenNavigator>& content() const { return content_; }
    const std::shared_ptr<app::AutoLabel>& headingTitle() const { return headingTitle_; }
    const std::shared_ptr<platform::Button>& backButton() const { return backButton_; }

    // Releases the lines, both pictures, the page navigator, the headline, the back button and the tab bar.
    void dispose() override;

protected:
    // Hooks, called in this order while the screen is built.
    virtual void initData() {}
    virtual void fillMenuList() {}
    virtual void fillContent() {}

    std::vector<std::string> menuList_;
    std::string collection;
    bool distributeTabSizes = true;
    double menuWidth = 0.0;
    double headerHeight = 0.0;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    void addLine(double x1, double y1, double x2, double y2, std::uint32_t color, double alpha);
    void onTabChange(platform::Event& event);
    void showTab(int index);
    void onBack(platform::Event& event);

    std::shared_ptr<app::ManagerController> managerController_;
    std::shared_ptr<app::LanguageController> languageController_;
    std::shared_ptr<app::AssetsController> assetsController_;
    std::shared_ptr<platform::Image> background_;
    std::shared_ptr<platform::Image> headerBackground_;
    std::vector<std::shared_ptr<platform::Quad>> lines_;
    std::shared_ptr<platform::Button> backButton_;
    std::shared_ptr<platform::TabBar> tabBar_;
    std::shared_ptr<platform::ScreenNavigator> content_;
    std::shared_ptr<app::AutoLabel> headingTitle_;
    bool built_ = false;
    // Tab changes are heard once the tab bar, the navigator and the headline all exist.
    bool tabsLive_ = false;
};

}  // namespace vesk::screens::info
