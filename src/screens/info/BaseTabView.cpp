/*
 * Builds a tabbed screen when it first reaches the stage and keeps the tab bar, the headline and
 * the page navigator in step. The subclass hooks run inside build: the settings and tab ids come
 * before any part is made, the pages once the navigator exists. One tab id serves three purposes:
 * with "_title" added it names the tab's label and the headline, and by itself it names the page
 * in the navigator. Every tab change goes through showTab, and the back button pops the screen
 * from the app's navigator.
 */
#include "screens/info/BaseTabView.hpp"

#include <cmath>

#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/GameComponentsParameter.hpp"
#include "app/domain/VerticalAligment.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/FadeTransitions.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/StackScreenNavigator.hpp"

namespace vesk::screens::info {

namespace {
constexpr std::uint32_t LINE_DARK = 0x403A12;
constexpr std::uint32_t LINE_LIGHT = 0xFFFFFF;
}  // namespace

BaseTabView::BaseTabView() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &BaseTabView::onAddedToStage);
}

void BaseTabView::onAddedToStage(platform::Event& event) {
    // The flag keeps the screen from being built twice if it is added to the stage again.
    if (event.target() != this || built_ || disposed()) return;
    built_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &BaseTabView::onAddedToStage);
    build();
}

void BaseTabView::build() {
    menuWidth = app::GameComponentsParameter::RULES_MENU_WIDTH;
    headerHeight = app::GameComponentsParameter::RULES_HEADER_HEIGHT;
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();
    setSize(w, h);
    auto& injector = foundation::Injector::getInstance();
    managerController_ = injector.injectById<app::ManagerController>(app::ManagerController::ID);
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    assetsController_ = injector.injectById<app::AssetsController>(app::AssetsController::ID);

    // The collection and the tab size setting must be known before the tab bar, the labels and the
    // headline are made from them.
    initData();
    fillMenuList();

    // Without a texture the screen is built without this picture, and dispose skips the empty
    // pointer.
    if (auto texture = app::ShellPictures::find(assetsController_.get(), "rules_background", "picture")) {
        background_ = std::make_shared<platform::Image>(texture);
        background_->setBlendMode(platform::BlendMode::None);
        background_->setWidth(w);
        background_->setHeight(h - headerHeight);
        background_->setPosition(0, headerHeight);
        addChild(background_);
    }
    if (auto texture = app::ShellPictures::find(assetsController_.get(), "rules_header_background", "picture")) {
        headerBackground_ = std::make_shared<platform::Image>(texture);
        headerBackground_->setBlendMode(platform::BlendMode::None);
        addChild(headerBackground_);
    }
    // Added after the pictures so that the lines lie on top of them; this one covers the last unit
    // of the header's height.
    addLine(0, headerHeight - 1, w, headerHeight - 1, LINE_DARK, 0.7);
    addLine(menuWidth, 0, menuWidth, h, LINE_DARK, 0.7);
    addLine(menuWidth + 1, 0, menuWidth + 1, h, LINE_LIGHT, 0.2);

    const auto text = [this](const std::string& id) {
        return languageController_ ? languageController_->getTextById(id, collection) : std::string();
    };
    backButton_ = std::make_shared<platform::Button>();
    backButton_->setPosition(0, 0);
    backButton_->setHeight(headerHeight);
    // The label comes from the collection "rules" whatever the subclass's own collection is.
    backButton_->setLabel(languageController_ ? languageController_->getTextById("back_button", "rules") : "");
    backButton_->setStyleName(app::VeskThemeBase::RULES_BACK_BUTTON);
    backButton_->addEventListener(platform::Event::TRIGGERED, this, &BaseTabView::onBack);
    addChild(backButton_);

    tabBar_ = std::make_shared<platform::TabBar>();
    tabBar_->setDirection(platform::Direction::VERTICAL);
    tabBar_->setPosition(0, headerHeight);
    tabBar_->setSize(menuWidth, h - headerHeight);
    tabBar_->setDistributeTabSizes(distributeTabSizes);
    tabBar_->addEventListener(platform::Event::CHANGE, this, &BaseTabView::onTabChange);
    addChild(tabBar_);

    content_ = std::make_shared<platform::ScreenNavigator>();
    content_->setPosition(menuWidth + CONTENT_PADDING, headerHeight + CONTENT_PADDING);
    // The padding is taken off on both sides: a screen 1000 wide with a menu of 200 gives pages
    // 780 wide, from 210 to 990.
    content_->setSize(w - menuWidth - 2 * CONTENT_PADDING, h - headerHeight - 2 * CONTENT_PADDING);
    content_->setTransition(platform::FadeTransitions::createFadeInTransition());
    addChild(content_);

    // The pages must be registered before the first showTab below asks the navigator for one.
    fillContent();

    // The headline stands over the page area's left edge, in a dark style that reads on the gold header.
    headingTitle_ = std::make_shared<app::AutoLabel>();
    headingTitle_->setPosition(menuWidth + CONTENT_PADDING, 0);
    headingTitle_->setW(w - menuWidth - 2 * CONTENT_PADDING);
    headingTitle_->setH(headerHeight);
    headingTitle_->setVerticalAligment(app::VerticalAligment::MIDDLE);
    headingTitle_->setStyle(HEADLINE_STYLE);
    headingTitle_->setTextCollection(collection);
    headingTitle_->setTextID(menuList_.empty() ? std::string() : menuList_.front() + "_title");
    addChild(headingTitle_);

    auto tabs = std::make_shared<platform::ListCollection>();
    for (const auto& id : menuList_) tabs->addItem(platform::DataRecord::make({{"label", text(id + "_title")}}));
    tabBar_->setDataProvider(tabs);

    // Set only after the tab bar has its data, so that a change raised while it is being filled
    // shows no page.
    tabsLive_ = true;
    tabBar_->setSelectedIndex(0);
    // Called directly so that the first page appears even if selecting index 0 raises no change.
    // If a change did come, the second call finds the page already active.
    showTab(tabBar_->selectedIndex());
}

void BaseTabView::addLine(double x1, double y1, double x2, double y2, std::uint32_t color, double alpha) {
    // A line is a thin quad: equal x values give width 1, equal y values height 1. The start must
    // not lie beyond the end, or the size turns negative. From (0, 79) to (1000, 79) the quad is
    // 1000 by 1.
    const double width = x1 == x2 ? 1.0 : x2 - x1;
    const double height = y1 == y2 ? 1.0 : y2 - y1;
    auto line = std::make_shared<platform::Quad>(width, height, color);
    line->setPosition(std::floor(x1), y1);
    line->setAlpha(alpha);
    lines_.push_back(line);
    addChild(line);
}

void BaseTabView::onTabChange(platform::Event&) {
    // During dispose the navigator and the headline go before the tab bar, so a late change can
    // meet null parts and must end here.
    if (!tabsLive_ || !tabBar_ || !content_ || !headingTitle_) return;
    showTab(tabBar_->selectedIndex());
}

void BaseTabView::showTab(int index) {
    // An index of -1 or an empty tab list leaves the headline and the page as they are.
    if (index < 0 || index >= static_cast<int>(menuList_.size())) return;
    const std::string& id = menuList_[static_cast<std::size_t>(index)];
    headingTitle_->setTextID(id + "_title");
    // Asking again for the page already shown would restart it, so only a different id is passed
    // on.
    if (content_->activeScreenID() != id) content_->showScreen(id);
}

void BaseTabView::onBack(platform::Event&) {
    if (!backButton_) return;
    // The listener goes first so that a second tap cannot pop another screen, and the tab bar is
    // disabled so that the page stays put while the screen leaves.
    backButton_->removeEventListener(platform::Event::TRIGGERED, this, &BaseTabView::onBack);
    backButton_->setIsEnabled(false);
    if (tabBar_) tabBar_->setIsEnabled(false);
    if (!managerController_) return;
    if (auto navigator = managerController_->viewManagerAs<platform::StackScreenNavigator>()) navigator->popScreen();
}

void BaseTabView::dispose() {
    auto release = [this](auto& part) {
        if (!part) return;
        // Listeners are removed before the part is disposed, so it cannot call back into a
        // half-released screen. The reset makes a repeated dispose skip it.
        part->removeEventListenersOf(this);
        part->removeFromParent();
        part->dispose();
        part.reset();
    };
    for (auto& line : lines_) release(line);
    lines_.clear();
    release(background_);
    release(headerBackground_);
    release(content_);
    release(headingTitle_);
    release(backButton_);
    release(tabBar_);
    menuList_.clear();
    managerController_.reset();
    languageController_.reset();
    assetsController_.reset();
    platform::Screen::dispose();
}

}  // namespace vesk::screens::info
