/*
 * Runs the app up to its main menu and checks the menu's two button states, their fades and
 * layout, and the screens and dialogs the buttons open. The tests act through press and tap, let
 * time pass with frame or settle, and read the result from the presenter, the view on show or the
 * PopUpManager. During a fade the menu is blocked and drops presses, so a test has to let the fade
 * end before its next press counts. Stage size and edition flag are set before the app starts, so
 * the menu is built with them. The last two suites repeat the layout checks per language and
 * measure the buttons against the logo and the skin's ornaments.
 */
#include "screens/menu/MainMenuPM.hpp"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "app/alert/AlertBuilder.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/domain/ViewList.hpp"
#include "app/view/AbstractPopup.hpp"
#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/ButtonGroup.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/info/RulesView.hpp"
#include "screens/menu/FullEdition.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/menu/Settings.hpp"
#include "screens/support/AppScreensFixture.hpp"

namespace vesk::screens::menu {
namespace {

using Ids = std::vector<std::string>;

class MainMenuTest : public testing::AppScreensFixture {
public:
    // Public, so that the free function checkColumn can reach the presenter. It dereferences
    // without a check, so a menu must already exist.
    static MainMenuPM& presenterOf() { return *presenter(); }

protected:
    static Ids ids(const std::vector<std::shared_ptr<platform::Button>>& buttons) {
        Ids out;
        for (const auto& b : buttons) out.push_back(b->name());
        return out;
    }
    // The ids of the active buttons that are fully shown.
    static Ids opaque() {
        Ids out;
        for (const auto& b : presenter()->activeButtons()) {
            // The comparison is exact on purpose: a button still at 0.99 is in the middle of its
            // fade and does not count.
            if (b->visible() && b->alpha() == 1.0) out.push_back(b->name());
        }
        return out;
    }
};

// A dialog that counts its disposals.
class CountingPopup : public app::AbstractPopup {
public:
    // The counter is shared with the test rather than kept as a plain member, so it can be read
    // after the dialog is gone.
    explicit CountingPopup(std::shared_ptr<int> disposals) : disposals_(std::move(disposals)) {}
    void dispose() override {
        // Counts each call, including a repeated one on a dialog already disposed, which is what
        // the tests want to notice.
        ++*disposals_;
        app::AbstractPopup::dispose();
    }

private:
    std::shared_ptr<int> disposals_;
};

TEST_F(MainMenuTest, TheFirstStateFadesInFromTheTopAndIgnoresPressesUntilItHasAll) {
    settings->store(app::SelectLanguageCommand::SETTINGS_KEY, "en");
    // The root is set up by hand here, because startApp() returns with a menu that already accepts
    // presses and the first fade would be over.
    root = std::make_shared<app::RootView>();
    stage->addChild(root);
    root->start();
    // Start-up runs until the menu has made its buttons; the fade starts with the last one's creation.
    for (int i = 0; i < 2000 && presenter()->activeButtons().empty(); ++i) frame(5);
    ASSERT_EQ(ids(presenter()->activeButtons()),
              (Ids{"start_game_btn", "rules_btn", "tutorial_btn", "settings_btn", "about_btn"}));
    EXPECT_TRUE(presenter()->isMenuBlocked());
    EXPECT_TRUE(opaque().empty());

    // The buttons appear one after another, about 100 ms each. The checks fall at 110, 210, 410
    // and 560 ms in all, where one, two, four and five are opaque; the surplus keeps them off the
    // exact boundaries.
    frame(110);
    EXPECT_EQ(opaque(), (Ids{"start_game_btn"}));
    press(MainMenuPM::RULES_BTN);  // shown, touchable, but the menu is still fading in
    frame(100);
    EXPECT_EQ(opaque(), (Ids{"start_game_btn", "rules_btn"}));
    frame(200);
    EXPECT_EQ(opaque(), (Ids{"start_game_btn", "rules_btn", "tutorial_btn", "settings_btn"}));
    EXPECT_TRUE(presenter()->isMenuBlocked());
    frame(150);
    EXPECT_EQ(opaque().size(), 5u);
    EXPECT_FALSE(presenter()->isMenuBlocked());
    EXPECT_NE(shown<MainMenuView>(), nullptr) << "the press during the fade opened nothing";
}

TEST_F(MainMenuTest, StartGameLeadsToTheSecondStateAndReturnLeadsBack) {
    startApp();
    // Set beforehand, so that the press has something to clear.
    app::VeskInfo::IS_TUTORIAL = true;
    press(MainMenuPM::START_GAME_BTN);
    EXPECT_FALSE(app::VeskInfo::IS_TUTORIAL) << "every accepted press clears the tutorial flag";
    frame(300);
    press(MainMenuPM::ABOUT_BTN);  // fading out: ignored
    // 300 + 250 = 550 ms, just past the 500 ms the five buttons need to go. The 310 ms after that
    // are enough for the three of the second state at 100 ms each.
    frame(250);
    EXPECT_TRUE(opaque().empty()) << "state 0 faded out over 0.5 s, last button first";
    frame(310);
    ASSERT_EQ(opaque(), (Ids{"single_player_btn", "internet_game_btn", "back_btn"}));
    EXPECT_EQ(presenter()->currentSelection(), 1);
    EXPECT_EQ(presenter()->previousSelection(), 0);
    EXPECT_FALSE(presenter()->isMenuBlocked());
    EXPECT_NE(shown<MainMenuView>(), nullptr);

    // "Return" stands one empty slot, as high as "Online game", below it.
    const auto online = presenter()->getButtonById(MainMenuPM::INTERNET_GAME_BTN);
    const auto back = presenter()->getButtonById(MainMenuPM::BACK_BTN);
    const double h = online->actualHeight();
    // One step of h plus the gap would be the very next slot; two steps leave one slot free. With
    // h = 40 and a gap of 10, say, the top lies 100 points lower.
    EXPECT_DOUBLE_EQ(back->y(), online->y() + 2 * (h + MainMenuPM::BUTTON_GAP));

    press(MainMenuPM::BACK_BTN);
    settle();
    EXPECT_EQ(ids(presenter()->activeButtons()),
              (Ids{"start_game_btn", "rules_btn", "tutorial_btn", "settings_btn", "about_btn"}));
    EXPECT_EQ(opaque().size(), 5u);
    // Leaving a state hides its buttons but does not destroy them: getButtonById still finds them,
    // so they must also refuse touches.
    for (const auto& id : {MainMenuPM::SINGLE_PLAYER_BTN, MainMenuPM::INTERNET_GAME_BTN, MainMenuPM::BACK_BTN}) {
        const auto b = presenter()->getButtonById(id);
        EXPECT_FALSE(b->visible()) << id;
        EXPECT_FALSE(b->touchable()) << id;
    }
}

TEST_F(MainMenuTest, TheRightsNoticeStandsAtTheBottomLeft) {
    useStage(533, 320, true);
    startApp("lv");
    auto* menu = shown<MainMenuView>();
    ASSERT_NE(menu, nullptr);
    const auto& notice = menu->rightsNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Vesk © 2026. Visas tiesības aizsargātas.");
    EXPECT_EQ(notice->x(), 5.0);
    // The lower edge stands at 315, five points above the bottom of the stage.
    EXPECT_DOUBLE_EQ(notice->y() + notice->height(), 320.0 - 5.0);
    // At most 523 points of text: together with the 5 on the left, that leaves 5 on the right.
    EXPECT_LE(notice->label()->actualWidth(), 533.0 - 10.0);
}

TEST_F(MainMenuTest, AllTenButtonsTakeTheWidthOfTheWidestCutToWholePoints) {
    startApp("lv");
    // allButtons() also holds the buttons that are not active now, so a long label in the hidden
    // state widens the visible ones too.
    const auto& all = presenter()->allButtons();
    ASSERT_EQ(ids(all), MainMenuPM::ALL_BUTTONS());
    const double width = all.front()->actualWidth();
    EXPECT_EQ(width, std::floor(width));
    for (const auto& b : all) EXPECT_EQ(b->actualWidth(), width) << b->name();
}

// The menu's column: five buttons of height h put the first top at stage height / 2 - (5h + 50) / 2, each next
// 10 points lower, all centred on whole points and inside the stage.
void checkColumn(MainMenuTest& t, double w, double h) {
    const auto& active = MainMenuTest::presenterOf().activeButtons();
    ASSERT_EQ(active.size(), 5u);
    const double bh = active.front()->actualHeight();
    // On a stage 320 high with buttons of 40, the first top is 160 - 250 / 2 = 35 and the next
    // ones are 85, 135, 185 and 235. The 50 stands for five gaps although only four lie between
    // the buttons, so the column sits 5 points above the exact middle.
    double top = h / 2 - (5 * bh + 50) / 2;
    for (const auto& b : active) {
        EXPECT_DOUBLE_EQ(b->y(), top) << b->name();
        // Both halves are cut to whole points separately: on a stage 533 wide, a button of 180
        // stands at 266 - 90 = 176, not at 176.5.
        EXPECT_EQ(b->x(), (static_cast<int>(w) >> 1) - (static_cast<int>(b->actualWidth()) >> 1)) << b->name();
        top += bh + 10;
    }
    EXPECT_GE(active.front()->y(), 0.0);
    EXPECT_LE(active.back()->y() + bh, h);
    (void)t;
}

TEST_F(MainMenuTest, ButtonTopsOnTheStandardStage) {
    useStage(480, 320);
    startApp("de");
    checkColumn(*this, 480, 320);
}

TEST_F(MainMenuTest, ButtonTopsOnAPhoneStage) {
    useStage(533, 320, true);
    startApp("ru");
    checkColumn(*this, 533, 320);
}

TEST_F(MainMenuTest, RulesOpensTheRulesScreenAndItsBackButtonReturnsToANewMenu) {
    startApp();
    // Held weakly, because a shared pointer would keep the first menu alive and expired() below
    // could never be true.
    std::weak_ptr<platform::Object> first = shown<MainMenuView>()->sharedSelf();
    press(MainMenuPM::RULES_BTN);
    settle();
    auto* rules = shown<info::RulesView>();
    ASSERT_NE(rules, nullptr);
    // No frame runs between the two taps, so the second one arrives while the first is still being
    // carried out.
    tap(*rules->backButton());
    tap(*rules->backButton());  // during the pop: ignored
    settle();
    auto* menu = shown<MainMenuView>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(first.expired()) << "the first menu went with its screen";
    EXPECT_NE(menu->sharedSelf(), first.lock()) << "coming back builds a new main menu";
    EXPECT_EQ(presenter()->currentSelection(), 0);
    EXPECT_FALSE(presenter()->isMenuBlocked());
}

TEST_F(MainMenuTest, SinglePlayerOpensWhatTheNewGameHookMakesAndSaysSoWithoutOne) {
    startApp();
    press(MainMenuPM::START_GAME_BTN);
    settle();
    // The game screen's layer fills the hook with its new-game dialog.
    press(MainMenuPM::SINGLE_PLAYER_BTN);
    auto installed = presenter()->currentPopup();
    ASSERT_NE(installed, nullptr);
    EXPECT_TRUE(platform::PopUpManager::instance().isPopUp(installed.get()));
    EXPECT_FALSE(presenter()->isMenuBlocked());
    installed->hidePopup();
    settle();
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);

    // Without a hook the button says so.
    MainMenuPM::setNewGameHandler(nullptr);
    ::testing::internal::CaptureStderr();
    press(MainMenuPM::SINGLE_PLAYER_BTN);
    // Reading the text also ends the capture. Only the press lies inside it, so whatever is found
    // was written by that press.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("new-game dialog"), std::string::npos) << said;
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);
    EXPECT_FALSE(presenter()->isMenuBlocked());

    auto disposals = std::make_shared<int>(0);
    std::shared_ptr<app::AbstractPopup> made;
    // The assignment keeps the dialog for the checks below and hands the same object to the menu.
    MainMenuPM::setNewGameHandler([&] { return made = std::make_shared<CountingPopup>(disposals); });
    press(MainMenuPM::SINGLE_PLAYER_BTN);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(platform::PopUpManager::instance().isPopUp(made.get()));
    EXPECT_EQ(presenter()->currentPopup(), made);
}

TEST_F(MainMenuTest, ADialogThatClosedItselfIsGoneAndANewPressOpensANewOne) {
    startApp();
    press(MainMenuPM::SETTINGS_BTN);
    settle();
    // The cast gives null for a dialog of another type, so the next check also proves that this is
    // the settings dialog. Holding the pointer keeps the object readable after it has closed.
    auto first = std::dynamic_pointer_cast<Settings>(presenter()->currentPopup());
    ASSERT_NE(first, nullptr);
    tap(*first->closeButton());
    settle();
    EXPECT_TRUE(first->disposed()) << "it slid out and disposed itself";
    EXPECT_EQ(presenter()->currentPopup(), nullptr) << "the menu holds no disposed dialog";

    press(MainMenuPM::SETTINGS_BTN);
    settle();
    auto second = presenter()->currentPopup();
    ASSERT_NE(second, nullptr);
    // Comparing addresses is meaningful because first still holds the old dialog, so a new one
    // cannot be given the same memory.
    EXPECT_NE(second, first);
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u);

    tap(*second->closeButton());
    settle();
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);

    // A dialog that closes itself is disposed once, however the menu goes on.
    auto disposals = std::make_shared<int>(0);
    std::shared_ptr<app::AbstractPopup> made;
    MainMenuPM::setNewGameHandler([&] { return made = std::make_shared<CountingPopup>(disposals); });
    press(MainMenuPM::START_GAME_BTN);
    settle();
    press(MainMenuPM::SINGLE_PLAYER_BTN);
    settle();
    ASSERT_NE(made, nullptr);
    made->hidePopup();
    settle();
    EXPECT_EQ(*disposals, 1);
    EXPECT_EQ(presenter()->currentPopup(), nullptr);
    // Each of the following steps could dispose the dialog once more: the menu as it goes, and the
    // manager as it clears its list. The count has to stay at 1 through all of them.
    root->dispose();  // the menu goes, and with it what it held
    root.reset();
    settle();
    platform::PopUpManager::instance().removeAllPopUps(true);
    EXPECT_EQ(*disposals, 1);
}

TEST_F(MainMenuTest, OnlineGameInTheLiteEditionOffersTheFullEditionsStorePage) {
    // The flag is global to the process, so its value is kept here and put back at the end.
    const bool lite = app::AppConstants::liteVersion;
    app::AppConstants::liteVersion = true;
    std::vector<std::string> opened;
    // Records the address and reports success, so no browser is opened and the test can compare
    // what was asked for.
    MainMenuPM::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    startApp();
    press(MainMenuPM::START_GAME_BTN);
    settle();

    // Finds a button of the current notice by its label and taps it. A failed ASSERT leaves only
    // this lambda, not the test, which is also why the lambda returns nothing.
    const auto pressAlertButton = [&](const std::string& label) {
        auto alert = std::dynamic_pointer_cast<platform::Alert>(app::AlertBuilder::instance().currentAlert());
        ASSERT_NE(alert, nullptr);
        EXPECT_FALSE(presenter()->isMenuBlocked()) << "the menu is free as soon as the notice is shown";
        EXPECT_EQ(alert->title(), "Vesk: free edition");
        frame();
        for (const auto& child : alert->buttonGroupFooter()->children()) {
            // A footer child that is not a button gives null and is passed over.
            auto* b = dynamic_cast<platform::Button*>(child.get());
            if (b != nullptr && b->label() == label) {
                tap(*b);
                // Leaves the loop straight after the tap, which may close the notice and change
                // the children being walked through.
                return;
            }
        }
        ADD_FAILURE() << "no button " << label;
    };
    press(MainMenuPM::INTERNET_GAME_BTN);
    pressAlertButton("cancel");
    EXPECT_TRUE(opened.empty());
    press(MainMenuPM::INTERNET_GAME_BTN);
    pressAlertButton("full version");
    EXPECT_EQ(opened, (std::vector<std::string>{FullEdition::storeUrl()}));

    // The running menu is not rebuilt, so this also shows that the edition is looked up at each
    // press and not once at the start.
    app::AppConstants::liteVersion = false;
    press(MainMenuPM::INTERNET_GAME_BTN);
    EXPECT_EQ(app::AlertBuilder::instance().currentAlert(), nullptr) << "the full edition shows nothing";
    EXPECT_FALSE(presenter()->isMenuBlocked());
    app::AppConstants::liteVersion = lite;
    // The opener writes to the local list opened, so it has to be removed before the test returns.
    MainMenuPM::setUrlOpener(nullptr);
}

}  // namespace
}  // namespace vesk::screens::menu

namespace vesk::screens::menu {
namespace {

// On a phone stage the column of buttons, as wide as its widest label, stays clear of the logo at the top right.
class MenuOnPhoneTest : public testing::AppScreensFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuOnPhoneTest, TheButtonsStayClearOfTheLogo) {
    useStage(533, 320, true);
    startApp(GetParam());
    ASSERT_NE(root->logo(), nullptr);
    // The logo and the buttons are measured with the same null target, so their rectangles share
    // one coordinate space and can be compared.
    const platform::Rectangle logo = root->logo()->getBounds(nullptr);
    for (const auto& b : presenter()->activeButtons()) {
        const platform::Rectangle r = b->getBounds(nullptr);
        // With the logo in the top right corner, a button is clear if it ends left of the logo or
        // begins below it. Touching edges count as clear.
        const bool apart = r.x + r.width <= logo.x || r.y >= logo.y + logo.height;
        EXPECT_TRUE(apart) << b->name() << " at " << r.x << ".." << r.x + r.width << " x " << r.y << " reaches the logo at "
                           << logo.x << " x " << logo.y + logo.height;
    }
}

// Each language gets its own run, since the widest label sets the width of all the buttons.
INSTANTIATE_TEST_SUITE_P(Languages, MenuOnPhoneTest, ::testing::Values("lv", "en", "de", "ru"));

}  // namespace
}  // namespace vesk::screens::menu

namespace vesk::screens::menu {
namespace {

// One run of the label test: the language, the stage size and the phone flag, which goes to
// useStage and into the name of the run.
struct LabelRoomCase {
    const char* language;
    double width, height;
    bool phone;
};

// Every label, drawn with the app's fonts, keeps clear of the diamonds near the ends of the button skin, on the
// desktop stage and on the phone's, and the column stays clear of the logo.
class MenuLabelRoomTest : public testing::AppScreensFixture, public ::testing::WithParamInterface<LabelRoomCase> {};

TEST_P(MenuLabelRoomTest, EveryLabelKeepsClearOfTheSkinOrnaments) {
    // The outer tip of each diamond is 15.2 points in from the skin's end (art/img/menu_button.svg).
    constexpr double ornament = 15.2;
    // Added to the ornament, this demands at least 15.2 + 8 = 23.2 points between the text and
    // each end of the skin.
    constexpr double clearance = 8.0;
    useStage(GetParam().width, GetParam().height, GetParam().phone);
    // Cleared before the start, so that the labels are not made by a factory set earlier; the
    // widths only mean something with the app's real fonts.
    platform::BaseTextRenderer::globalFactory = nullptr;
    startApp(GetParam().language);
    ASSERT_EQ(presenter()->allButtons().size(), MainMenuPM::ALL_BUTTONS().size());
    for (const auto& b : presenter()->allButtons()) {
        ASSERT_NE(b->labelTextRenderer(), nullptr) << b->name();
        // Both rectangles are taken in the button's own space, so its place on the stage drops out
        // of the margins.
        const platform::Rectangle button = b->getBounds(b.get());
        const platform::Rectangle text = b->labelTextRenderer()->getBounds(b.get());
        // An empty text would pass the margin checks without proving anything, so it is ruled out
        // first.
        ASSERT_GT(text.width, 0.0) << b->name();
        EXPECT_GE(text.x - button.x, ornament + clearance) << b->label() << ": left";
        // A button 200 wide with its text from 30 to 170 has 200 - 170 = 30 points on the right,
        // which is enough for the 23.2.
        EXPECT_GE(button.x + button.width - (text.x + text.width), ornament + clearance) << b->label() << ": right";
    }
    // The wider column still clears the logo with real text.
    ASSERT_NE(root->logo(), nullptr);
    const platform::Rectangle logo = root->logo()->getBounds(nullptr);
    for (const auto& b : presenter()->activeButtons()) {
        const platform::Rectangle r = b->getBounds(nullptr);
        // Checked once more here because the real fonts may give a wider column than in the suite
        // above.
        EXPECT_TRUE(r.x + r.width <= logo.x || r.y >= logo.y + logo.height) << b->label() << " reaches the logo";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, MenuLabelRoomTest,
                         ::testing::Values(LabelRoomCase{"lv", 640, 360, false}, LabelRoomCase{"ru", 640, 360, false},
                                           LabelRoomCase{"de", 640, 360, false}, LabelRoomCase{"en", 640, 360, false},
                                           LabelRoomCase{"lv", 533, 320, true}, LabelRoomCase{"ru", 533, 320, true},
                                           LabelRoomCase{"de", 533, 320, true}, LabelRoomCase{"en", 533, 320, true}),
                         [](const ::testing::TestParamInfo<LabelRoomCase>& c) {
                             // Gives names such as lv_phone. They must be unique within the suite,
                             // so a second desktop size for the same language would need its size
                             // in the name as well.
                             return std::string(c.param.language) + (c.param.phone ? "_phone" : "_desktop");
                         });

}  // namespace
}  // namespace vesk::screens::menu
