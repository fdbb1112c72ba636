/*
 * Opens pop-ups and alerts over a stage of 480 by 320 and checks what a touch can still reach. A
 * button beneath the pop-ups counts its triggers, which shows whether an overlay blocks the touch
 * or lets it through. Other tests follow an alert from its buttons to its close event and check
 * its size limits and background. The pop-up manager is a single shared instance, so pop-ups and a
 * replaced overlay factory outlast a statement and have to be taken back.
 */
#include "platform/ui/PopUpManager.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

class PopUpManagerTest : public UiTest {
protected:
    // Places a button of 100 by 40 at index 0, behind everything else on the stage. It spans x 190
    // to 290 and y 140 to 180, so a tap at (200, 145) hits it unless something above takes the
    // touch.
    std::shared_ptr<Button> buttonBelow() {
        auto button = std::make_shared<Button>();
        button->setDefaultSkin(std::make_shared<Quad>(100.0, 40.0));
        button->setPosition(190.0, 140.0);
        stage->addChildAt(button, 0);
        button->addEventListener(Event::TRIGGERED, "t", [this](Event&) { ++belowTriggers; });
        frame();
        return button;
    }
    int belowTriggers = 0;
};

}  // namespace

TEST_F(PopUpManagerTest, ModalPopUpBlocksTouchesBelowItAndCentres) {
    auto below = buttonBelow();
    auto popUp = std::make_shared<Button>();
    popUp->setDefaultSkin(std::make_shared<Quad>(60.0, 20.0));
    // The pop-up needs its measured size before it is added, since centring uses it: (480 - 60) /
    // 2 = 210 and (320 - 20) / 2 = 150.
    popUp->validate();
    PopUpManager::instance().addPopUp(popUp, true, true);
    EXPECT_EQ(popUp->x(), 210.0);
    EXPECT_EQ(popUp->y(), 150.0);
    tap({200.0, 145.0});  // on the button below, beside the pop-up
    EXPECT_EQ(belowTriggers, 0);

    // The test keeps its own pointer, so the disposed pop-up can still be asked for its state.
    PopUpManager::instance().removePopUp(popUp.get(), true);
    EXPECT_EQ(popUpRoot->numChildren(), 0) << "the overlay goes with its pop-up";
    EXPECT_TRUE(popUp->disposed()) << "removed with disposal";
    tap({200.0, 145.0});
    EXPECT_EQ(belowTriggers, 1);
}

TEST_F(PopUpManagerTest, NonModalPopUpLetsTouchesThroughAndOverlayFactoryIsUsed) {
    auto below = buttonBelow();
    int made = 0;
    // The factory is static and this lambda refers to a local counter, so it must be reset before
    // the test returns. Otherwise a later modal pop-up would call it with a dangling reference.
    PopUpManager::overlayFactory = [&] {
        ++made;
        auto quad = std::make_shared<Quad>(10.0, 10.0, 0x000000);
        quad->setAlpha(0.75);
        return quad;
    };
    auto modal = std::make_shared<Quad>(10.0, 10.0);
    PopUpManager::instance().addPopUp(modal, true, false);
    // The overlay is at index 0 and the pop-up above it at index 1.
    ASSERT_EQ(popUpRoot->numChildren(), 2);
    EXPECT_EQ(popUpRoot->getChildAt(0)->width(), 480.0) << "the overlay covers the stage";
    EXPECT_EQ(popUpRoot->getChildAt(0)->alpha(), 0.75);
    modal->removeFromParent();  // removed by someone else
    EXPECT_EQ(popUpRoot->numChildren(), 0);
    EXPECT_FALSE(PopUpManager::instance().isPopUp(modal.get()));

    auto plain = std::make_shared<Quad>(10.0, 10.0);
    PopUpManager::instance().addPopUp(plain, false, false);
    tap({200.0, 145.0});
    EXPECT_EQ(belowTriggers, 1);
    // Still 1 from the modal pop-up: the plain one asks for no overlay.
    EXPECT_EQ(made, 1);
    PopUpManager::overlayFactory = nullptr;
}

TEST_F(PopUpManagerTest, AlertCallsBackOnceWithThePressedButton) {
    auto below = buttonBelow();
    auto buttons = std::make_shared<ListCollection>();
    buttons->addItem(DataRecord::make({{"label", std::string("full version")}}));
    buttons->addItem(DataRecord::make({{"label", std::string("cancel")}}));
    auto alert = Alert::show("Only in the full version.", "Info", buttons);
    std::vector<std::string> pressed;
    alert->addEventListener(UIEventType::CLOSE, "t", [&](Event& e) {
        auto record = e.dataAs<std::shared_ptr<DataRecord>>();
        // An event without a record is logged as "?", so it shows up in the comparison instead of
        // causing a null access.
        pressed.push_back(record ? record->getAs<std::string>("label") : "?");
    });
    frame();
    ASSERT_NE(alert->buttonGroupFooter(), nullptr);
    ASSERT_EQ(alert->buttonGroupFooter()->buttons().size(), 2u);
    EXPECT_EQ(alert->header()->title(), "Info");
    EXPECT_EQ(alert->messageLabel()->text(), "Only in the full version.");
    const Rectangle bounds = alert->getBounds(nullptr);
    EXPECT_NEAR(bounds.x + bounds.width / 2.0, 240.0, 0.5) << "centred on the stage";

    tap({5.0, 5.0});
    EXPECT_TRUE(pressed.empty()) << "the overlay takes touches beside the alert";
    auto cancel = alert->buttonGroupFooter()->buttons()[1];
    // Worked out before the first press, because that press closes and disposes of the alert.
    const Point at = centreOf(*cancel);
    touch(TouchPhase::BEGAN, at);
    touch(TouchPhase::ENDED, at);
    // A second press at the same spot, as in a quick double tap. The alert is gone by then, so
    // only one "cancel" may be logged.
    tap(at);
    EXPECT_EQ(pressed, std::vector<std::string>{"cancel"});
    EXPECT_TRUE(alert->disposed());
    EXPECT_EQ(popUpRoot->numChildren(), 0);
    tap({200.0, 145.0});
    EXPECT_EQ(belowTriggers, 1) << "nothing blocks the screen once the alert is gone";
}

TEST_F(PopUpManagerTest, LongAlertStaysWithinItsMaximumAndScrolls) {
    auto buttons = std::make_shared<ListCollection>();
    buttons->addItem(std::string("OK"));
    std::string message;
    for (int i = 0; i < 200; ++i) message += "word ";
    auto alert = std::make_shared<Alert>();
    alert->setMessage(message);
    alert->setTitle("Title");
    alert->setButtonsDataProvider(buttons);
    alert->setMaxWidth(470.0);
    alert->setMaxHeight(310.0);
    alert->setPadding(10.0);
    PopUpManager::instance().addPopUp(alert);
    frame();
    EXPECT_LE(alert->actualWidth(), 470.0);
    // Padding leaves 470 - 20 = 450 points for text. At 8 points a letter, 56 letters fit and take
    // 448, and 448 + 20 gives 468.
    EXPECT_EQ(alert->actualWidth(), 468.0) << "the wrapped message's width (56 letters) and the padding";
    EXPECT_EQ(alert->actualHeight(), 310.0);
    EXPECT_GT(alert->maxVerticalScrollPosition(), 0.0);
    // Measured in the alert's own coordinates. The footer ends at the alert's full height of 310,
    // so it lies outside the scrolled message and its padding.
    const Rectangle footer = alert->buttonGroupFooter()->getBounds(alert.get());
    EXPECT_EQ(footer.bottom(), 310.0) << "the buttons stay in view";
}

TEST_F(PopUpManagerTest, AnAlertsBackgroundLiesBehindEverythingAndCoversTheWholeAlert) {
    auto buttons = std::make_shared<ListCollection>();
    buttons->addItem(std::string("OK"));
    auto alert = std::make_shared<Alert>();
    // Starts far smaller than the alert, so matching sizes below can only come from the alert
    // stretching it.
    auto background = std::make_shared<Quad>(10.0, 10.0, 0x336633);
    alert->setBackgroundSkin(background);
    alert->setMessage("Short message.");
    alert->setTitle("Title");
    alert->setButtonsDataProvider(buttons);
    alert->setPadding(10.0);
    PopUpManager::instance().addPopUp(alert);
    frame();
    ASSERT_EQ(background->parent(), alert.get());
    EXPECT_EQ(alert->getChildIndex(background.get()), 0) << "behind the header, message and buttons";
    EXPECT_EQ(background->x(), 0.0);
    EXPECT_EQ(background->y(), 0.0);
    EXPECT_EQ(background->width(), alert->actualWidth());
    EXPECT_EQ(background->height(), alert->actualHeight()) << "header and buttons included";
    // Guards the height check above: the alert is taller than its footer alone, so the background
    // spans more than the buttons.
    EXPECT_GT(alert->actualHeight(), alert->buttonGroupFooter()->actualHeight());
}
