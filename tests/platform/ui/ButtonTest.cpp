/*
 * Drives buttons with simulated touches and checks the state, skin, icon, label, size and events
 * that result. The fixture can put a labelled button on the test stage and count its triggers;
 * tests with other needs build their own. Setters and touches come first, then frame() or
 * validate() before skins and layout are read, while the trigger event is already counted when the
 * touch call returns. The expected sizes rest on test labels that measure 8 by 16 points a letter.
 */
#include "platform/ui/Button.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ToggleButton.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

class ButtonTest : public UiTest {
protected:
    // A labelled button with quads as skins, at (100, 100).
    std::shared_ptr<Button> makeButton() {
        auto button = std::make_shared<Button>();
        up = std::make_shared<Quad>(60.0, 30.0, 0x0000ff);
        pressed = std::make_shared<Quad>(60.0, 30.0, 0xff0000);
        disabled = std::make_shared<Quad>(60.0, 30.0, 0x808080);
        button->setDefaultSkin(up);
        button->setDownSkin(pressed);
        button->setHoverSkin(pressed);  // one skin object for two states
        button->setDisabledSkin(disabled);
        button->setLabel("OK");
        button->setPosition(100.0, 100.0);
        button->addEventListener(Event::TRIGGERED, "t", [this](Event&) { ++triggers; });
        stage->addChild(button);
        // Lays the button out now, so that callers can take its centre and its current skin
        // straight away.
        frame();
        return button;
    }

    // These belong to the button made last: a second makeButton call replaces them, while triggers
    // adds up the taps on both buttons.
    std::shared_ptr<Quad> up, pressed, disabled;
    int triggers = 0;
};

}  // namespace

TEST_F(ButtonTest, ShowsEachStateAndTriggersOnATapThatEndsOnIt) {
    auto button = makeButton();
    const Point c = centreOf(*button);
    EXPECT_EQ(button->currentSkin(), up.get());

    EXPECT_EQ(touch(TouchPhase::BEGAN, c), button.get()) << "the label and skin never take the touch";
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_DOWN);
    EXPECT_EQ(button->currentSkin(), pressed.get());

    // The skin is 60 wide, so 200 to the right of the centre is well outside. The touch still
    // belongs to the button, which is why coming back presses it again.
    touch(TouchPhase::MOVED, {c.x + 200.0, c.y});
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_UP) << "dragged off: shown up";
    touch(TouchPhase::MOVED, c);
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_DOWN) << "back on it: down again";
    touch(TouchPhase::ENDED, c);
    frame();
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(button->currentSkin(), up.get());
    EXPECT_EQ(up->parent()->numChildren(), 2) << "one skin and the label, nothing left behind";

    touch(TouchPhase::BEGAN, c);
    touch(TouchPhase::ENDED, {c.x + 200.0, c.y});
    EXPECT_EQ(triggers, 1) << "a touch lifted outside does not trigger";

    touch(TouchPhase::HOVER, c, 0);
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_HOVER);
    EXPECT_EQ(button->currentSkin(), pressed.get());
    touch(TouchPhase::HOVER, {c.x + 200.0, c.y}, 0);
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_UP) << "the mouse moved off";
}

TEST_F(ButtonTest, DisabledButtonShowsItsSkinAndIgnoresTouches) {
    auto button = makeButton();
    button->setIsEnabled(false);
    frame();
    EXPECT_EQ(button->currentState(), Button::STATE_DISABLED);
    EXPECT_EQ(button->currentSkin(), disabled.get());
    const Point c = centreOf(*button);
    EXPECT_EQ(tap(c), button.get()) << "the touch stops at the disabled button";
    frame();
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(button->currentState(), Button::STATE_DISABLED);

    button->setIsEnabled(true);
    frame();
    EXPECT_EQ(button->currentSkin(), up.get());
    tap(c);
    // The event is sent within the tap itself, so no frame() is needed before counting. The one
    // trigger is from this tap; the tap on the disabled button gave none.
    EXPECT_EQ(triggers, 1);
}

TEST_F(ButtonTest, MeasuresLabelPaddingAndSkinAndKeepsTheSizeWhenTheTouchAreaGrows) {
    auto button = std::make_shared<Button>();
    button->setLabel("Start game");  // 10 letters: 80 x 16
    button->setPaddingLeft(20.0);
    button->setPaddingRight(20.0);
    button->setDefaultSkin(std::make_shared<Quad>(40.0, 30.0));
    stage->addChild(button);
    frame();
    // 20 padding + 80 label + 20 padding make 120, which is more than the skin's 40; the height
    // takes the skin's 30 over the label's 16.
    EXPECT_EQ(button->actualWidth(), 120.0);
    EXPECT_EQ(button->actualHeight(), 30.0) << "the skin's height is the least height";
    auto* label = button->labelTextRenderer();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x(), 20.0);
    // Centred in the height: (30 - 16) / 2 = 7.
    EXPECT_EQ(label->y(), 7.0);

    button->setMaxWidth(100.0);
    frame();
    EXPECT_EQ(button->actualWidth(), 100.0) << "a maximum width bounds the button and its label";
    // Of the 100 allowed, two paddings of 20 leave 60 for the label, so it has to be narrower than
    // its natural 80.
    EXPECT_LE(label->actualWidth(), 60.0);

    button->setMinTouchWidth(200.0);
    button->setMinTouchHeight(70.0);
    frame();
    EXPECT_EQ(button->actualWidth(), 100.0);
    EXPECT_EQ(button->actualHeight(), 30.0);
    button->setPosition(100.0, 100.0);
    // The 200 x 70 area is centred on the 100 x 30 button: x 50..250, y 80..150.
    EXPECT_EQ(stage->hitTest({55.0, 85.0}, true), button.get()) << "the touch area reaches past the edges";
    EXPECT_EQ(stage->hitTest({45.0, 85.0}, true), stage.get());
}

TEST_F(ButtonTest, IconAndLabelOffsetsAndScaleWhileDown) {
    auto button = std::make_shared<Button>();
    auto icon = std::make_shared<Quad>(10.0, 10.0);
    button->setDefaultIcon(icon);
    button->setLabel("Back");  // 32 x 16
    button->setGap(4.0);
    button->setHorizontalAlign(HorizontalAlign::LEFT);
    button->setIconOffsetX(5.0);
    button->setLabelOffsetX(10.0);
    button->setScaleWhenDown(0.9);
    stage->addChild(button);
    frame();
    // Icon 10 + gap 4 + label 32 = 46: the offsets of 5 and 10 move the parts but do not widen the
    // button.
    EXPECT_EQ(button->actualWidth(), 46.0);
    EXPECT_EQ(icon->x(), 5.0);
    EXPECT_EQ(icon->y(), 3.0);
    // Behind the icon and the gap the label would start at 14; its offset of 10 makes 24. The
    // icon's offset of 5 does not push it along.
    EXPECT_EQ(button->labelTextRenderer()->x(), 24.0);

    touch(TouchPhase::BEGAN, centreOf(*button));
    frame();
    EXPECT_EQ(button->actualWidth(), 46.0) << "the layout size stays while down";
    // getBounds includes the scale, unlike actualWidth: 10 x 0.9 = 9.
    const Rectangle shown = icon->getBounds(nullptr);
    EXPECT_NEAR(shown.width, 9.0, 1e-9) << "the picture shrinks about the centre";
    touch(TouchPhase::ENDED, centreOf(*button));
}

TEST_F(ButtonTest, PictureButtonHasNoLabelRenderer) {
    auto button = std::make_shared<Button>();
    button->setHasLabelTextRenderer(false);
    button->setLabel("ignored");
    button->setDefaultSkin(std::make_shared<Quad>(24.0, 24.0));
    button->validate();
    EXPECT_EQ(button->labelTextRenderer(), nullptr);
    EXPECT_EQ(button->actualWidth(), 24.0);
}

TEST_F(ButtonTest, ButtonDisposedByItsOwnTriggerListenerIsSafe) {
    auto button = std::make_shared<Button>();
    button->setDefaultSkin(std::make_shared<Quad>(30.0, 30.0));
    stage->addChild(button);
    frame();
    std::weak_ptr<Button> weak = button;
    // Captures by reference, since the listener has to clear the test's own pointer; a shared_ptr
    // captured by value would keep the button alive. With the stage's reference gone as well,
    // whatever handles the touch must hold the button until the listener returns.
    button->addEventListener(Event::TRIGGERED, "t", [&](Event&) {
        stage->removeChild(button.get(), true);
        button.reset();
    });
    // The middle of the 30 x 30 skin, with the button at the origin; written out because button is
    // null after the trigger.
    const Point c{15.0, 15.0};
    touch(TouchPhase::BEGAN, c);
    touch(TouchPhase::ENDED, c);
    // Nothing may still own the button once ENDED is done; the frame after it shows that no update
    // still counts on it.
    EXPECT_TRUE(weak.expired());
    frame();
}

TEST_F(ButtonTest, ToggleButtonSelectsOnTriggerAndShowsItsSelectedSkin) {
    auto toggle = std::make_shared<ToggleButton>();
    auto selectedSkin = std::make_shared<Quad>(40.0, 20.0);
    toggle->setDefaultSelectedSkin(selectedSkin);
    toggle->setHoverSkin(selectedSkin);
    toggle->setLabel("Tab");
    int changes = 0;
    toggle->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    stage->addChild(toggle);
    frame();
    EXPECT_EQ(toggle->currentSkin(), nullptr) << "an unselected tab has no skin";
    tap(centreOf(*toggle));
    frame();
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(toggle->currentSkin(), selectedSkin.get());
    toggle->setIsToggle(false);
    tap(centreOf(*toggle));
    EXPECT_TRUE(toggle->isSelected());
    // The one change came from the first tap; with toggling off, a tap neither alters the
    // selection nor sends CHANGE.
    EXPECT_EQ(changes, 1);
}

TEST_F(ButtonTest, LabelFormatAndIconFollowTheState) {
    // As the rules screen's back button: no skin, an icon and a format of its own while pressed.
    auto button = std::make_shared<Button>();
    auto upFormat = std::make_shared<TextFormat>(TextFormat{"Amarante", 14.0, 0xffffff});
    auto downFormat = std::make_shared<TextFormat>(TextFormat{"Amarante", 14.0, 0xffcc00});
    auto icon = std::make_shared<Quad>(12.0, 12.0);
    auto iconOver = std::make_shared<Quad>(12.0, 12.0);
    button->setDefaultLabelFormat(upFormat);
    button->setDownLabelFormat(downFormat);
    button->setHoverLabelFormat(downFormat);
    button->setDefaultIcon(icon);
    button->setDownIcon(iconOver);
    button->setLabel("Back");
    stage->addChild(button);
    frame();
    // Pointers are compared, so the renderer must hold the very format object that was set, not an
    // equal copy.
    EXPECT_EQ(button->labelTextRenderer()->textFormat(), upFormat);
    EXPECT_EQ(button->currentIcon(), icon.get());
    EXPECT_EQ(button->currentSkin(), nullptr);
    const Point c = centreOf(*button);
    EXPECT_EQ(touch(TouchPhase::BEGAN, c), button.get()) << "a button without a skin still takes touches";
    frame();
    EXPECT_EQ(button->labelTextRenderer()->textFormat(), downFormat);
    EXPECT_EQ(button->currentIcon(), iconOver.get());
    EXPECT_EQ(icon->parent(), nullptr) << "one icon shown at a time";
    touch(TouchPhase::ENDED, c);
    frame();
    EXPECT_EQ(button->labelTextRenderer()->textFormat(), upFormat);
    EXPECT_EQ(button->currentIcon(), icon.get());
}

TEST_F(ButtonTest, AMouseThatClickedAButtonAndMovesOnLeavesItUp) {
    auto first = makeButton();
    auto second = makeButton();
    // Both are made at x 100, so the second is moved clear of the first.
    second->setX(300.0);
    frame();
    const Point a = centreOf(*first);
    const Point b = centreOf(*second);
    // The mouse hovers, presses and releases with one pointer id, as the frame loop delivers it.
    touch(TouchPhase::HOVER, a, 0);
    touch(TouchPhase::BEGAN, a, 0);
    touch(TouchPhase::ENDED, a, 0);
    frame();
    EXPECT_EQ(first->currentState(), Button::STATE_HOVER) << "released under the mouse";
    touch(TouchPhase::HOVER, b, 0);
    frame();
    EXPECT_EQ(second->currentState(), Button::STATE_HOVER);
    EXPECT_EQ(first->currentState(), Button::STATE_UP) << "the button the mouse left is no longer lit";
}
