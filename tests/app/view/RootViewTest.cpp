/*
 * Takes the root view through start-up, a language reload and the opening of a game, and checks
 * the display list, the services and the settings store after each stage. A test stores a language
 * code first, or stores none so that the choice panel appears, then calls startRoot() and moves
 * the manual clock with frame() or settle(), because the rest of the boot waits for the clock. The
 * fixture owns the root view, while the services come from the process-wide injector and the
 * screen and dialog providers are static. TearDown therefore clears what would otherwise reach the
 * next test.
 */
#include "app/view/RootView.hpp"

#include <gtest/gtest.h>

#include "app/alert/AlertBuilder.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "app/commands/ShellBoots.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/SystemEvent.hpp"
#include "app/domain/ViewList.hpp"
#include "app/view/BootFailureView.hpp"
#include "app/view/LanguageSelection.hpp"
#include "app/view/Preloader.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/Screen.hpp"

namespace vesk::app {
namespace {

using Strings = std::vector<std::string>;

class RootViewTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        // The base goes first: it sets AppConstants::scale to 1.0 along with the 640 x 360 stage,
        // and loadedAppContent() loads the textures at that scale.
        ViewFixture::SetUp();
        // The root view's asset manager reads the app's real content.
        assets = viewtest::loadedAppContent();
        assetsController()->addAssets(assets);
    }
    void TearDown() override {
        // Null when a test ended before startRoot(). The view is disposed while its stage still
        // exists, since the base's TearDown disposes the stage.
        if (root) root->dispose();
        root.reset();
        // The provided factories are static. The settings dialog test gives one that captures a
        // local counter by reference, so it must not outlive that test.
        RootView::clearProvided();
        // The presenter is static as well, and would otherwise stay set after the root view of
        // this test is gone.
        SelectLanguageCommand::setPresenter(nullptr);
        ViewFixture::TearDown();
    }

    // A new root view on the stage, started.
    void startRoot() {
        // The view joins the stage before start(), and the clock is not moved here: a test can
        // still look at the state between start() and the first frame.
        root = std::make_shared<RootView>();
        stage->addChild(root);
        root->start();
    }

    // The language selection shown in the root view, or null.
    LanguageSelection* selection() const {
        // Looks through the direct children only. The pointer returned owns nothing, so a caller
        // that needs the panel after its removal must hold a shared reference of its own.
        for (const auto& child : root->children()) {
            if (auto* panel = dynamic_cast<LanguageSelection*>(child.get())) return panel;
        }
        return nullptr;
    }

    // As at a new start of the program: a new registry, freshly loaded content, the settings read again.
    void restartApp() {
        // The old root is disposed while the services it was started with are still registered.
        // The stage and the settings folder are kept, which is how a stored language can reach the
        // second start.
        root->dispose();
        root.reset();
        foundation::Injector::getInstance().reset();
        foundation::Injector::getInstance().init(std::make_shared<VeskConfig>());
        assets = viewtest::loadedAppContent();
        assetsController()->addAssets(assets);
        settings->restart();
    }

    // Looked up on each call and not kept in a field, because restartApp() replaces the registry
    // and a kept controller would belong to the old one.
    static std::shared_ptr<PreloaderController> busy() {
        return service<PreloaderController>(PreloaderController::ID);
    }

    std::shared_ptr<RootView> root;
};

TEST_F(RootViewTest, StartUpRunsTheEightStepsInOrderThenShowsTheMainMenuAndHidesTheBusyOverlay) {
    // With a language stored, the boot does not stop for the choice, so settle() alone takes it to
    // the end.
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    startRoot();
    ASSERT_TRUE(root->preloader());
    EXPECT_TRUE(root->preloader()->isShown()) << "the busy overlay is up while the content loads";
    EXPECT_FALSE(root->startUpComplete());

    // 625 frames of 16 ms, ten seconds in all. The checks above it see the state that start()
    // leaves without any help from the clock.
    settle();

    // Compares the whole lists, so a step that is missing, repeated or out of order fails here.
    EXPECT_EQ(root->completedStartUpSteps(), ShellBoots::startUpSteps());
    ASSERT_TRUE(root->startUpComplete());
    EXPECT_EQ(root->failureView(), nullptr);
    EXPECT_FALSE(root->preloader()->isShown());
    EXPECT_FALSE(root->preloader()->touchable()) << "a hidden overlay lets touches through to the screens";
    EXPECT_FALSE(busy()->isHeld(RootView::BUSY_MAIN));
    EXPECT_EQ(root->initAppCommand(), nullptr) << "the start-up boot is destroyed at its end";
    EXPECT_EQ(appConfig()->currentLanguage(), "en");
    EXPECT_EQ(language()->getTextById("ok_txt", "general"), "OK");

    // Back to front: background and logo, the navigator with the main menu, the busy overlay, the pop-up layer.
    ASSERT_EQ(root->numChildren(), 4);
    // A higher index is drawn later and so lies in front; the pop-up layer at 3 covers the busy
    // overlay at 2, which covers the screens at 1.
    EXPECT_EQ(root->getChildAt(0), root->mainContainer().get());
    EXPECT_EQ(root->getChildAt(1), root->viewManager().get());
    EXPECT_EQ(root->getChildAt(2), root->preloader().get());
    EXPECT_EQ(root->getChildAt(3), root->popupContainer().get());
    EXPECT_EQ(platform::PopUpManager::instance().root(), root->popupContainer());
    EXPECT_EQ(root->viewManager()->activeScreenID(), ViewList::MAIN_MENU);
    ASSERT_NE(root->viewManager()->activeScreen(), nullptr);
    EXPECT_EQ(root->viewManager()->activeScreen()->name(), ViewList::MAIN_MENU);

    // The managers are held by the manager service, the navigator also as its view manager.
    auto managers = service<ManagerController>(ManagerController::ID);
    // The same navigator must be found both ways, through the typed accessor and by its id.
    EXPECT_EQ(managers->viewManager(), root->viewManager());
    EXPECT_EQ(managers->getManagerByID(RootView::VIEW_MANAGER), root->viewManager());
    EXPECT_NE(managers->getManagerByID(RootView::GAME_CONNECTION_MANAGER), nullptr);
}

TEST_F(RootViewTest, TheBusyOverlayHidesAtTheEndOfStartUpOnlyWhenMainWasTheLastBusyId) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "lv");
    startRoot();
    // Added while the start-up still holds its own id, so two ids are held. The end of start-up
    // releases one, and the overlay must stay up for "create_game".
    busy()->addPreloadItem("create_game");
    settle();
    ASSERT_TRUE(root->startUpComplete());
    EXPECT_TRUE(root->preloader()->isShown());
    EXPECT_TRUE(root->preloader()->touchable()) << "the cover takes the touches aimed at the screens";
    busy()->removePreloadItem("create_game");
    // No frame passes between the removal and this check: giving up the last id hides the overlay
    // at once.
    EXPECT_FALSE(root->preloader()->isShown());
}

TEST_F(RootViewTest, FirstStartShowsTheLanguageChoiceOverTheBusyOverlayAndStoresTheChoice) {
    // Nothing is stored beforehand, which is what makes the boot stop and ask.
    startRoot();
    // Moves the clock by 0 ms, which lets due work run without time passing; that is enough to
    // bring up the panel.
    frame();
    LanguageSelection* panel = selection();
    ASSERT_NE(panel, nullptr) << "no language stored: the choice is shown";
    EXPECT_TRUE(root->preloader()->isShown()) << "the busy overlay stays visible behind it";
    EXPECT_GT(root->getChildIndex(panel), root->getChildIndex(root->preloader().get()));
    // Only two steps are complete: the third is the one that waits for the user, and it is not
    // listed until a language is confirmed.
    EXPECT_EQ(root->completedStartUpSteps(), (Strings{"addPreloader", "init_managers"})) << "the boot waits";
    // Its blocks lie under the panel: they do not blink, so nothing wakes the app while the user chooses.
    EXPECT_TRUE(root->preloader()->covered());
    EXPECT_FALSE(root->preloader()->blinking());
    // When the intersection equals the icons' own bounds, the icons lie wholly inside the panel,
    // which is what allows the blinking to stop.
    EXPECT_TRUE(panel->getBounds(root.get()).intersection(root->preloader()->iconContainer()->getBounds(root.get())) ==
                root->preloader()->iconContainer()->getBounds(root.get()));

    // Centred on the 640 x 360 stage.
    EXPECT_EQ(panel->x(), 320 - 150);
    EXPECT_EQ(panel->y(), 180 - 100);

    // "Latviešu" is selected at first.
    ASSERT_TRUE(panel->list());
    // Rows count from 0, so index 2 is the third row; English, tapped below, is index 1.
    EXPECT_EQ(panel->list()->selectedIndex(), 2);
    EXPECT_EQ(panel->currentLanguage(), "lv");
    auto* row = dynamic_cast<platform::DefaultListItemRenderer*>(panel->list()->itemToItemRenderer(2));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), "Latviešu");
    EXPECT_TRUE(row->isSelected());

    // The user picks English and confirms.
    auto* english = panel->list()->itemToItemRenderer(1);
    ASSERT_NE(english, nullptr);
    tap(*english);
    EXPECT_EQ(panel->currentLanguage(), "en");
    // Confirming takes the panel out of the root view. This reference keeps the object alive so
    // that disposed() can still be asked afterwards.
    auto keep = std::static_pointer_cast<LanguageSelection>(panel->sharedSelf());
    // The checks that follow run before the clock moves again, so removal, storing and uncovering
    // must all happen within the tap itself.
    tap(*panel->confirm());

    EXPECT_EQ(selection(), nullptr) << "the choice leaves the screen at once";
    EXPECT_TRUE(keep->disposed());
    EXPECT_FALSE(root->preloader()->covered());
    EXPECT_TRUE(root->preloader()->blinking()) << "the blocks are seen again until start-up ends";
    EXPECT_EQ(settings->stored(SelectLanguageCommand::SETTINGS_KEY), "en");
    EXPECT_EQ(appConfig()->currentLanguage(), "en");

    settle();
    ASSERT_TRUE(root->startUpComplete());
    EXPECT_EQ(language()->getTextById("ok_txt", "general"), "OK");

    // The next start takes the stored language without asking.
    restartApp();
    // The choice made above must come from the settings store now, as the registry that held the
    // configuration has been replaced.
    startRoot();
    frame();
    EXPECT_EQ(selection(), nullptr);
    settle();
    EXPECT_TRUE(root->startUpComplete());
    EXPECT_EQ(appConfig()->currentLanguage(), "en");
}

TEST_F(RootViewTest, ALanguageReloadRunsItsFiveStepsKeepsTheChosenLanguageAndShowsANewMainMenu) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    startRoot();
    settle();
    ASSERT_TRUE(root->startUpComplete());
    // Held here, so that a new menu cannot take the old one's address.
    auto firstMenu = root->viewManager()->activeScreen()->sharedSelf();

    // An alert open before the reload goes without its callback.
    bool called = false;
    AlertBuilder::instance().showAlart("?", "?", std::make_shared<std::vector<ButtonVO>>(1, ButtonVO("ok", "OK")),
                                       [&](const std::string&, platform::Object*, const platform::Data&) { called = true; });

    // What the settings dialog does: the new language, then the reload request on the bus.
    appConfig()->setCurrentLanguage("de");
    foundation::Notification::mainNotification()->dispatch(SystemEvent::RELOAD_LANGUAGE, nullptr);
    // Checked before the clock moves: the dispatch itself takes the busy id, removes the old menu
    // and closes the alert.
    EXPECT_TRUE(busy()->isHeld(RootView::BUSY_RELOAD));
    EXPECT_TRUE(root->preloader()->isShown());
    EXPECT_FALSE(root->viewManager()->hasScreen(ViewList::MAIN_MENU)) << "the old main menu goes at once";
    EXPECT_EQ(AlertBuilder::instance().currentAlert(), nullptr);
    EXPECT_FALSE(called);

    settle();
    EXPECT_EQ(root->completedReloadSteps(), ShellBoots::reloadSteps());
    EXPECT_EQ(appConfig()->currentLanguage(), "de");
    EXPECT_EQ(language()->getTextById("yes_txt", "general"), "Ja");
    EXPECT_FALSE(busy()->isHeld(RootView::BUSY_RELOAD));
    EXPECT_FALSE(root->preloader()->isShown());
    EXPECT_EQ(root->viewManager()->activeScreenID(), ViewList::MAIN_MENU);
    // Comparing addresses is sound because firstMenu still holds the old menu; the next line uses
    // the same reference to see that it was disposed.
    EXPECT_NE(root->viewManager()->activeScreen(), firstMenu.get()) << "a new main menu";
    EXPECT_TRUE(std::static_pointer_cast<platform::DisplayObject>(firstMenu)->disposed()) << "the old one is gone";
    EXPECT_NE(root->reloadCommand(), nullptr) << "the reload boot lives on until the next reload";
}

TEST_F(RootViewTest, AReloadOpensTheSettingsDialogAgainWhenTheMenusProvideIt) {
    int made = 0;
    // Counts its calls. One start-up and one reload must give exactly 1, so the first start does
    // not open the dialog.
    RootView::provideSettingsDialog([&made] {
        ++made;
        return std::make_shared<platform::Sprite>();
    });
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "ru");
    startRoot();
    settle();
    foundation::Notification::mainNotification()->dispatch(SystemEvent::RELOAD_LANGUAGE, nullptr);
    settle();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u);
}

TEST_F(RootViewTest, AGameThatHasItsThreeUsersOpensTheGameScreen) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    // Provided before startRoot(), so the navigator can know the game screen by the time the game
    // asks for it. A plain Screen is enough, as only the active id is checked.
    RootView::provideScreen(ViewList::GAME, platform::ScreenNavigatorItem::ofClass<platform::Screen>());
    startRoot();
    settle();
    ASSERT_TRUE(root->startUpComplete());

    auto game = std::make_shared<game::GameVO>("SINGLE_GAME", true, true);
    // The game is announced with one user. The other two join the same shared object later, and no
    // second event is sent.
    game->addUser(std::make_shared<game::UserVO>("human_user", "Anna"));
    foundation::Notification::mainNotification()->dispatch(game::GameListManagerEvent::ADD_GAME, nullptr, game);
    settle();
    EXPECT_EQ(root->viewManager()->activeScreenID(), ViewList::MAIN_MENU) << "a game of one user waits";

    game->addUser(std::make_shared<game::UserVO>("player_1", "Bot 1"));
    game->addUser(std::make_shared<game::UserVO>("player_2", "Bot 2"));
    // Now three users are present, and the screen changes from the additions alone.
    settle();
    EXPECT_EQ(root->viewManager()->activeScreenID(), ViewList::GAME);
}

}  // namespace
}  // namespace vesk::app
