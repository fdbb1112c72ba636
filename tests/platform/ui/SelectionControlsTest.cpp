// Tab bars, picker lists and toggle switches, driven by touches.

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/StyleNameFunctionTheme.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/ToggleSwitch.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// Provides the picker's data and cleans up the button styling. The style provider sits in a static
// member, so functions registered for the toggle switch would otherwise style the buttons of later
// tests.
class SelectionControlsTest : public UiTest {
protected:
    void TearDown() override {
        Button::globalStyleProvider = nullptr;
        UiTest::TearDown();
    }
    // Each item is a record with its name under "text", the field the picker is told to use as
    // label. By index: 0 Deutsch, 1 English, 2 Latviešu, 3 Русский.
    static std::shared_ptr<ListCollection> languages() {
        auto data = std::make_shared<ListCollection>();
        for (const char* name : {"Deutsch", "English", "Latviešu", "Русский"}) {
            data->addItem(DataRecord::make({{"text", std::string(name)}}));
        }
        return data;
    }
};

}  // namespace

TEST_F(SelectionControlsTest, VerticalTabBarSharesItsHeightAndChangesSelectionOnATap) {
    auto bar = std::make_shared<TabBar>();
    bar->setDirection(Direction::VERTICAL);
    bar->setSize(150.0, 290.0);
    bar->setPosition(0.0, 30.0);
    int changes = 0;
    // Listening starts before the data arrives, so the automatic selection of the first tab is
    // counted as the first change, even before the bar is on the stage.
    bar->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    auto tabs = std::make_shared<ListCollection>();
    for (const char* id : {"introduction", "deck", "thrumps"}) tabs->addItem(std::string(id));
    bar->setDataProvider(tabs);
    EXPECT_EQ(bar->selectedIndex(), 0) << "a tab bar with tabs has one selected";
    EXPECT_EQ(changes, 1);
    stage->addChild(bar);
    frame();
    ASSERT_EQ(bar->tabs().size(), 3u);
    double y = 0.0;
    for (const auto& tab : bar->tabs()) {
        // Each tab must begin exactly where the one before it ended, so the running sum checks for
        // gaps and overlaps as well as for the total.
        EXPECT_EQ(tab->y(), y);
        EXPECT_EQ(tab->actualWidth(), 150.0);
        EXPECT_TRUE(tab->hasStyleName(TabBar::DEFAULT_CHILD_STYLE_NAME_TAB));
        y += tab->actualHeight();
    }
    // 290 / 3 is 96.67, so the tab edges fall at 96.67 and 193.33. Rounded to 97 and 193, with the
    // end at 290, they give these heights.
    EXPECT_EQ(y, 290.0) << "equal tabs (97, 96, 97) fill the bar exactly";
    EXPECT_EQ(bar->tabs()[2]->label(), "thrumps");

    tap(centreOf(*bar->tabs()[2]));
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(bar->tabs()[2]->isSelected());
    EXPECT_FALSE(bar->tabs()[0]->isSelected());
    // A toggle button would normally switch off on a second tap; in a tab bar that would leave
    // nothing selected. The selection must hold and no change may be reported.
    tap(centreOf(*bar->tabs()[2]));
    EXPECT_TRUE(bar->tabs()[2]->isSelected()) << "tapping the selected tab keeps it selected";
    EXPECT_EQ(changes, 2);
    bar->setIsEnabled(false);
    frame();
    tap(centreOf(*bar->tabs()[1]));
    EXPECT_EQ(bar->selectedIndex(), 2) << "a disabled tab bar ignores taps";
}

TEST_F(SelectionControlsTest, PickerListOpensItsListAndReportsOnlyChanges) {
    auto picker = std::make_shared<PickerList>();
    picker->setLabelField("text");
    picker->setDataProvider(languages());
    // Set before the listener is added, so this first selection is not part of the count below.
    picker->setSelectedIndex(3);
    picker->setPopUpMargins(20.0, 25.0, 20.0, 25.0);
    picker->setPosition(100.0, 50.0);
    int changes = 0;
    picker->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    stage->addChild(picker);
    frame();
    EXPECT_EQ(picker->button()->label(), "Русский");

    tap(centreOf(*picker->button()));
    ASSERT_TRUE(picker->isOpen());
    // The list has to be laid out before its place can be checked or the centre of a row can be
    // tapped, hence a frame after each opening tap.
    frame();
    ListView* list = picker->list();
    EXPECT_TRUE(PopUpManager::instance().isPopUp(list));
    EXPECT_EQ(list->x(), 25.0);
    // The stage is 480 wide; the side margins of 25 each leave 430.
    EXPECT_EQ(list->actualWidth(), 430.0);
    // Half a point of tolerance leaves room for a position rounded to whole points.
    EXPECT_NEAR(list->y() + list->actualHeight() / 2.0, 160.0, 0.5) << "centred vertically on the stage";
    EXPECT_EQ(list->selectedIndex(), 3);

    auto* english = list->itemToItemRenderer(1);
    ASSERT_NE(english, nullptr);
    tap(centreOf(*english));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    frame();
    EXPECT_EQ(picker->button()->label(), "English");

    tap(centreOf(*picker->button()));
    frame();
    tap(centreOf(*picker->list()->itemToItemRenderer(1)));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(changes, 1) << "picking the selected item again is no change";

    tap(centreOf(*picker->button()));
    frame();
    // x = 5 lies left of the list, which starts at 25.
    tap({5.0, 5.0});
    EXPECT_FALSE(picker->isOpen()) << "a tap beside the list closes it";
    // Closing must leave nothing behind in the pop-up layer, neither the list nor anything shown
    // with it.
    EXPECT_EQ(popUpRoot->numChildren(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(SelectionControlsTest, ToggleSwitchTogglesOnATapAndFollowsADraggedThumb) {
    // The three functions are registered before the switch is made, so its parts find them when
    // they are first styled. The skins give the sizes the numbers below rest on: a thumb of 20 ×
    // 20 and tracks of 60 × 16.
    auto provider = StyleNameFunctionTheme::getStyleProviderForClass<Button>();
    provider->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_THUMB, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(20.0, 20.0));
    });
    provider->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_ON_TRACK, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(60.0, 16.0, 0x00ff00));
    });
    provider->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_OFF_TRACK, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(60.0, 16.0, 0x808080));
    });
    EXPECT_EQ(StyleNameFunctionTheme::getStyleProviderForClass<Button>(), provider) << "one provider per class";

    auto toggle = std::make_shared<ToggleSwitch>();
    toggle->setIsSelected(true);
    toggle->setPosition(100.0, 100.0);
    int changes = 0;
    toggle->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    stage->addChild(toggle);
    frame();
    EXPECT_EQ(toggle->actualWidth(), 60.0);
    // The thumb is taller than the tracks, 20 against 16, so it sets the height.
    EXPECT_EQ(toggle->actualHeight(), 20.0);
    EXPECT_EQ(toggle->thumb()->x(), 40.0) << "on: the thumb at the right";
    // The thumb covers 40 to 60, so its middle is at 50. The on track ends there and the off track
    // begins there, and both move with the thumb.
    EXPECT_EQ(toggle->onTrack()->actualWidth(), 50.0) << "the tracks meet under the thumb";
    EXPECT_EQ(toggle->offTrack()->x(), 50.0);

    tap(centreOf(*toggle));
    frame();
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_EQ(toggle->thumb()->x(), 0.0);

    // The switch starts at x = 100 and is off, so 110 is the middle of the thumb. Dragging to 150
    // carries it the full 40 points to the on side.
    touch(TouchPhase::BEGAN, {110.0, 110.0});
    touch(TouchPhase::MOVED, {130.0, 110.0});
    touch(TouchPhase::MOVED, {150.0, 110.0});
    touch(TouchPhase::ENDED, {150.0, 110.0});
    frame();
    EXPECT_TRUE(toggle->isSelected());
    touch(TouchPhase::BEGAN, {150.0, 110.0});
    // Ten points back make this a drag and not a tap, which would have switched it off. The thumb
    // is still past the middle of its way, so it returns to 40.
    touch(TouchPhase::MOVED, {140.0, 110.0});
    touch(TouchPhase::ENDED, {140.0, 110.0});
    frame();
    EXPECT_TRUE(toggle->isSelected()) << "let go on the on side: stays on";
    EXPECT_EQ(toggle->thumb()->x(), 40.0);
    // One change for the tap and one for the first drag; the second drag ended in the state it
    // began with.
    EXPECT_EQ(changes, 2);
}
