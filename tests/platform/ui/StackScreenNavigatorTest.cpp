/*
 * Exercises a navigator that keeps a stack of screen ids and makes the screens themselves on
 * demand, with a fade between them. Each test starts from a finished root screen and steps time by
 * frame() to look at a transition before, during and after its fade. CountedScreen records
 * creation and disposal, which shows when an old screen is let go and that no instance is left
 * over.
 */
#include "platform/ui/StackScreenNavigator.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeTransitions.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// A screen that counts its instances and notes its disposal.
class CountedScreen : public Screen {
public:
    // Shared by all instances. The count balances itself through constructor and destructor,
    // whereas the list of ids only grows and must be cleared before each test.
    static inline int alive = 0;
    static inline std::vector<std::string> disposedIds;
    CountedScreen() { ++alive; }
    ~CountedScreen() override { --alive; }
    void dispose() override {
        // The guard notes a screen once even if dispose() is called again. The id is read before
        // the base class disposes the screen.
        if (!disposed()) disposedIds.push_back(screenID());
        Screen::dispose();
    }
};

class StackScreenNavigatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CountedScreen::disposedIds.clear();
        navigator = std::make_shared<StackScreenNavigator>();
        for (const char* id : {"ViewList.MAIN_MENU", "ViewList.RULES", "ViewList.ABOUT"}) {
            navigator->addScreen(id, ScreenNavigatorItem::ofClass<CountedScreen>());
        }
        navigator->setPushTransition(FadeTransitions::createFadeInTransition());
        navigator->setPopTransition(FadeTransitions::createFadeOutTransition());
        navigator->addEventListener(UIEventType::TRANSITION_COMPLETE, "t", [this](Event&) { ++completes; });
        stage->addChild(navigator);
        navigator->setRootScreenID("ViewList.MAIN_MENU");
        frame();
        // Showing the root screen may itself have reported a completed transition; the tests count
        // only what they start.
        completes = 0;
    }
    void TearDown() override {
        // The navigator and its screens are let go before the base class takes down the stage they
        // stood on.
        navigator.reset();
        UiTest::TearDown();
    }
    std::shared_ptr<StackScreenNavigator> navigator;
    int completes = 0;
};

}  // namespace

TEST_F(StackScreenNavigatorTest, PushFadesTheNewScreenInAndEndsWithTheCompleteNotice) {
    auto* menu = navigator->activeScreen();
    auto* rules = navigator->pushScreen("ViewList.RULES");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(navigator->activeScreenID(), "ViewList.RULES");
    EXPECT_EQ(rules->alpha(), 0.0);
    EXPECT_EQ(navigator->getChildIndex(rules), 1) << "the new screen fades in above the old one";
    // No frame has run since the push, so the new screen exists but has not been laid out.
    EXPECT_EQ(dynamic_cast<Control*>(rules)->actualWidth(), 0.0);
    frame(250.0);
    EXPECT_GT(rules->alpha(), 0.0);
    EXPECT_LT(rules->alpha(), 1.0);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(CountedScreen::disposedIds.empty()) << "the old screen stays until the fade ends";
    // 550 ms in all, past the end of the fade, which was still under way at 250.
    frame(300.0);
    EXPECT_EQ(rules->alpha(), 1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(CountedScreen::disposedIds, std::vector<std::string>{"ViewList.MAIN_MENU"});
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(dynamic_cast<Control*>(rules)->actualWidth(), 480.0) << "screens take the navigator's size";
    // The menu's instance is disposed, but its entry stays on the stack so that a pop can build it
    // again.
    EXPECT_EQ(navigator->stackCount(), 2u);
    (void)menu;
}

TEST_F(StackScreenNavigatorTest, PopGoesBackToANewInstanceOfTheScreenBelow) {
    navigator->pushScreen("ViewList.ABOUT");
    frame(600.0);
    auto* about = navigator->activeScreen();
    auto* menu = navigator->popScreen();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(navigator->activeScreenID(), "ViewList.MAIN_MENU");
    // `about` may only be used up to here: the next frame ends the fade and the old screen is
    // destroyed.
    EXPECT_EQ(navigator->getChildIndex(about), 1) << "the old screen fades out above the new one";
    frame(600.0);
    // One notice for the push and one for the pop.
    EXPECT_EQ(completes, 2);
    // Only the new menu lives on; the first menu went with the push and the about screen with the
    // pop.
    EXPECT_EQ(CountedScreen::alive, 1);
    EXPECT_EQ(navigator->popScreen(), nullptr) << "the root screen is not popped";
    EXPECT_EQ(navigator->stackCount(), 1u);
}

TEST_F(StackScreenNavigatorTest, AScreenMayPopItselfFromItsOwnButtonDuringAndAfterTheFade) {
    auto* about = dynamic_cast<Screen*>(navigator->pushScreen("ViewList.ABOUT"));
    ASSERT_NE(about, nullptr);
    auto back = std::make_shared<Button>();
    back->setLabel("Back");
    about->addChild(back);
    int pops = 0;
    // The pop is called from inside an event of a button that belongs to the very screen being
    // popped.
    back->addEventListener(Event::TRIGGERED, "t", [&](Event&) {
        ++pops;
        navigator->popScreen();
    });
    frame();
    // Pressed while the push still fades: the pop waits for the fade's end.
    tap(centreOf(*back));
    EXPECT_EQ(navigator->activeScreenID(), "ViewList.ABOUT");
    // This frame ends the push, and the waiting pop then begins: the menu becomes active at once,
    // but its own fade needs the second frame of 600 ms.
    frame(600.0);
    EXPECT_EQ(navigator->activeScreenID(), "ViewList.MAIN_MENU");
    frame(600.0);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(CountedScreen::alive, 1);
}

TEST_F(StackScreenNavigatorTest, UnknownScreensAreReportedAndIgnored) {
    EXPECT_EQ(navigator->pushScreen("ViewList.GAME"), nullptr);
    EXPECT_EQ(navigator->activeScreenID(), "ViewList.MAIN_MENU");
    navigator->setRootScreenID("");
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_EQ(navigator->stackCount(), 0u);
}
