/*
 * Drives a scroll container and a scrolling text through dispatched wheel events, simulated
 * touches and stepped frames, then reads back scroll position, geometry and alpha. The container
 * tests share one scene from makeContainer(), so their numbers follow from its sizes. Input moves
 * the scroll position at once, while layout, throws and fades need a frame() call before they can
 * be checked.
 */
#include "platform/ui/ScrollContainer.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/ScrollText.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

class ScrollContainerTest : public UiTest {
protected:
    // Five children of 60 points stack to 300 in a window 100 high, which leaves a vertical range
    // of 200. The closing frame() lays this out, so callers can read the range and the children's
    // places straight away.
    std::shared_ptr<ScrollContainer> makeContainer() {
        auto scroller = std::make_shared<ScrollContainer>();
        scroller->setHorizontalScrollPolicy(Scroller::ScrollPolicy::OFF);
        scroller->setLayout(std::make_shared<VerticalLayout>());
        scroller->setSize(200.0, 100.0);
        for (int i = 0; i < 5; ++i) scroller->addChild(std::make_shared<Quad>(50.0, 60.0));
        stage->addChild(scroller);
        frame();
        return scroller;
    }
};

}  // namespace

TEST_F(ScrollContainerTest, WheelScrollsWithinTheRangeAndContentIsClipped) {
    auto scroller = makeContainer();
    EXPECT_EQ(scroller->numContentChildren(), 5);
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 200.0);
    int scrolls = 0;
    scroller->addEventListener(UIEventType::SCROLL, "t", [&](Event&) { ++scrolls; });
    // The wheel events go to the last child, not to the scroller, so they must bubble up through
    // the content to have an effect.
    auto* below = scroller->content()->getChildAt(4);
    Event wheel(Scroller::MOUSE_WHEEL, true, 150.0);
    below->dispatchEvent(wheel);
    frame();
    EXPECT_EQ(scroller->verticalScrollPosition(), 150.0);
    Event more(Scroller::MOUSE_WHEEL, true, 150.0);
    below->dispatchEvent(more);
    // 150 + 150 would be 300; the position is cut to the range of 200. The step was still a real
    // move of 50, so it counts as the second scroll event.
    EXPECT_EQ(scroller->verticalScrollPosition(), 200.0) << "no further than the end";
    EXPECT_EQ(scrolls, 2);
    frame();
    EXPECT_EQ(stage->hitTest({25.0, 150.0}, true), stage.get()) << "content below the window is not hit";
    EXPECT_EQ(scroller->content()->y(), -200.0);
}

TEST_F(ScrollContainerTest, ThrowCarriesOnAndEndsInsideTheRange) {
    auto scroller = makeContainer();
    touch(TouchPhase::BEGAN, {100.0, 90.0});
    // Time has to pass between the moves, as a throw needs a speed and not just a distance.
    frame(16.0);
    touch(TouchPhase::MOVED, {100.0, 80.0});
    frame(16.0);
    touch(TouchPhase::MOVED, {100.0, 40.0});
    touch(TouchPhase::ENDED, {100.0, 40.0});
    const double atRelease = scroller->verticalScrollPosition();
    // The finger travelled 50 points, from 90 to 40, but the first move to 80 only starts the
    // drag. Scrolling counts from there: 80 - 40 = 40.
    EXPECT_EQ(atRelease, 40.0);
    frame(2000.0);
    EXPECT_GT(scroller->verticalScrollPosition(), atRelease) << "the content moves on after the finger left";
    EXPECT_LE(scroller->verticalScrollPosition(), 200.0);
    EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(ScrollContainerTest, ScrollingTextWrapsToItsWidthAndScrolls) {
    auto text = std::make_shared<ScrollText>();
    text->setSize(80.0, 32.0);
    text->setText("ten letter");  // 10 letters = 80 points: one line
    stage->addChild(text);
    frame();
    EXPECT_EQ(text->maxVerticalScrollPosition(), 0.0);
    text->setText("ten letter words wrap here");  // 26 letters at 10 a line: 3 lines
    frame();
    EXPECT_EQ(text->label()->actualWidth(), 80.0);
    // Three lines of 16 points make 48, less the 32 in view.
    EXPECT_EQ(text->maxVerticalScrollPosition(), 16.0);
    text->scrollToPosition(0.0, 100.0);
    EXPECT_EQ(text->verticalScrollPosition(), 16.0);
}

TEST_F(ScrollContainerTest, ButtonInsideStillTriggersOnATap) {
    auto scroller = makeContainer();
    auto button = std::make_shared<Button>();
    button->setDefaultSkin(std::make_shared<Quad>(100.0, 30.0));
    int triggers = 0;
    button->addEventListener(Event::TRIGGERED, "t", [&](Event&) { ++triggers; });
    scroller->addChildAt(button, 0);
    frame();
    const Point c = centreOf(*button);
    touch(TouchPhase::BEGAN, c);
    touch(TouchPhase::MOVED, {c.x, c.y + 3.0});  // a wobble below the drag distance
    touch(TouchPhase::ENDED, {c.x, c.y + 3.0});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0.0);
}

TEST_F(ScrollContainerTest, FloatingScrollBarShowsWhileDraggingAndFadesAfterwards) {
    auto scroller = makeContainer();
    SimpleScrollBar* bar = scroller->verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->alpha(), 0.0) << "hidden while nothing scrolls";
    touch(TouchPhase::BEGAN, {100.0, 90.0});
    // This move starts the drag and the next one scrolls by 80 - 30 = 50, which is why the thumb
    // has left the top.
    touch(TouchPhase::MOVED, {100.0, 80.0});
    touch(TouchPhase::MOVED, {100.0, 30.0});
    frame();
    EXPECT_EQ(bar->alpha(), 1.0);
    EXPECT_EQ(bar->x(), 200.0 - bar->actualWidth()) << "over the content at the right edge";
    ASSERT_NE(bar->thumb(), nullptr);
    EXPECT_EQ(bar->thumb()->actualHeight(), 100.0 * 100.0 / 300.0) << "the thumb shows the share in view";
    EXPECT_GT(bar->thumb()->y(), 0.0);
    touch(TouchPhase::ENDED, {100.0, 30.0});
    frame(3000.0);
    EXPECT_EQ(bar->alpha(), 0.0);
}
