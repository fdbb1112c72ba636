/*
 * Checks how a scroller treats its background skin: sized to the whole control, kept at the bottom
 * of the child order, left out of the scrolling and transparent to drags. Most cases use the list
 * from makeList(), whose padding leaves a band where only the background lies. Positions are
 * compared both in the list's own coordinates and, with getBounds(nullptr), in those of the stage.
 * Changes to size, data or skin are followed by frame() before geometry is read, because layout
 * happens there.
 */
#include "platform/ui/Scroller.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/ScrollContainer.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// A scroller whose content is given from outside, as a subclass gives it in its initialize().
class PlainScroller : public Scroller {
public:
    using Scroller::setViewPort;
};

// Content of a fixed size, filled with a quad.
class Block : public Control {
public:
    Block(double w, double h) : w_(w), h_(h) { addChild(std::make_shared<Quad>(w, h)); }

protected:
    // Reports the same size on each pass, whatever size the scroller around it has, so a Block
    // larger than its scroller stays larger and gives it something to scroll.
    void draw() override { saveMeasurements(w_, h_); }

private:
    double w_, h_;
};

class ScrollerTest : public UiTest {
protected:
    // A list of 50 rows of 16 points, 120 × 100 with a padding of 10, on the stage at (30, 20).
    std::shared_ptr<ListView> makeList(std::shared_ptr<DisplayObject> background) {
        // The rows come to 800 points, far more than the 80 left inside the padding, so the list
        // has plenty of range for the drags below.
        auto list = std::make_shared<ListView>();
        auto data = std::make_shared<ListCollection>();
        for (int i = 0; i < 50; ++i) data->addItem(std::string("row ") + std::to_string(i));
        list->setDataProvider(data);
        list->setPadding(10.0);
        list->setBackgroundSkin(std::move(background));
        list->setSize(120.0, 100.0);
        list->setPosition(30.0, 20.0);
        stage->addChild(list);
        frame();
        return list;
    }
};

}  // namespace

TEST_F(ScrollerTest, BackgroundTakesTheFullSizeAndStaysPutWhileTheContentScrolls) {
    auto background = std::make_shared<Quad>(10.0, 10.0, 0x3060a0);
    auto list = makeList(background);
    EXPECT_EQ(background->parent(), list.get()) << "a part of the scroller, not of the scrolled content";
    EXPECT_EQ(list->getChildIndex(background.get()), 0) << "behind the rows and the scroll bars";
    EXPECT_EQ(background->getBounds(list.get()), Rectangle(0.0, 0.0, 120.0, 100.0)) << "padding included";

    // 64 is four rows of 16, which brings row 4 to the top of the area inside the padding. On the
    // stage that is the list's y of 20 plus the padding of 10.
    list->setVerticalScrollPosition(64.0);
    frame();
    ASSERT_NE(list->itemToItemRenderer(4), nullptr);
    EXPECT_EQ(list->itemToItemRenderer(4)->getBounds(nullptr).y, 20.0 + 10.0) << "the content moved";
    EXPECT_EQ(background->getBounds(nullptr), Rectangle(30.0, 20.0, 120.0, 100.0)) << "the background did not";

    list->setSize(200.0, 60.0);
    frame();
    EXPECT_EQ(background->getBounds(list.get()), Rectangle(0.0, 0.0, 200.0, 60.0));

    // A list without a set height measures itself around its rows; the background follows the measure.
    auto data = std::make_shared<ListCollection>();
    data->addItem(std::string("one"));
    data->addItem(std::string("two"));
    // Without this the height of 60 set above would still hold and the list would not measure
    // itself. The width of 200 was not reset, so it stays in the expected bounds.
    list->resetHeight();
    list->setDataProvider(data);
    frame();
    EXPECT_EQ(list->actualHeight(), 2 * 16.0 + 20.0);
    EXPECT_EQ(background->getBounds(list.get()), Rectangle(0.0, 0.0, 200.0, 52.0));
}

TEST_F(ScrollerTest, ADragThatBeginsOnTheBackgroundStillScrolls) {
    // A plain picture and one made of parts: neither takes the touch from the scroller.
    std::vector<std::shared_ptr<DisplayObject>> backgrounds{std::make_shared<Quad>(10.0, 10.0)};
    auto framed = std::make_shared<Sprite>();
    // The quad inside is what a plain hit test would find first, so this case shows that a nested
    // part does not catch the touch either.
    framed->addChild(std::make_shared<Quad>(120.0, 100.0));
    backgrounds.push_back(framed);
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "quad" : "sprite");
        auto list = makeList(backgrounds[i]);
        // In the list's coordinates this is (5, 90), inside the left padding of 10 points.
        const Point inPadding{35.0, 110.0};  // left of the rows, in the padding where only the background lies
        ASSERT_EQ(stage->hitTest(inPadding, true), list.get());
        touch(TouchPhase::BEGAN, inPadding);
        // Six points are enough to start the drag, and scrolling counts from this point: 104 - 64
        // = 40.
        touch(TouchPhase::MOVED, {35.0, 104.0});
        touch(TouchPhase::MOVED, {35.0, 64.0});
        frame();
        EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 40.0);
        touch(TouchPhase::ENDED, {35.0, 64.0});
        // Long enough for any throw after the release to run out, so that the list is at rest.
        frame(2000.0);
        EXPECT_FALSE(list->isScrolling());
        // The next pass puts its list at the same place, so this one has to leave the stage or the
        // two would overlap.
        list->removeFromParent(true);
    }
}

TEST_F(ScrollerTest, BackgroundIsReplacedAndRemovedWithoutBeingDisposed) {
    auto first = std::make_shared<Quad>(10.0, 10.0);
    auto list = makeList(first);
    // The count covers the background and the scroller's other parts. It serves as the baseline: a
    // swap must leave it equal, and taking the background away must lower it by exactly one.
    const int parts = list->numChildren();
    list->setBackgroundSkin(first);
    // makeList() ended with a frame, so the list was valid before the call and an invalid state
    // here could only come from setting the same skin.
    EXPECT_FALSE(list->isInvalid()) << "the same background again changes nothing";
    EXPECT_EQ(list->numChildren(), parts);

    auto second = std::make_shared<Quad>(10.0, 10.0);
    list->setBackgroundSkin(second);
    frame();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->disposed()) << "the caller may still hold and show the old one";
    EXPECT_EQ(list->getChildIndex(second.get()), 0);
    EXPECT_EQ(second->getBounds(list.get()), Rectangle(0.0, 0.0, 120.0, 100.0));
    EXPECT_EQ(list->numChildren(), parts);

    list->setBackgroundSkin(nullptr);
    frame();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(list->backgroundSkin(), nullptr);
    EXPECT_EQ(list->numChildren(), parts - 1);
    // With no skin left there is nothing drawn at this point, yet the list itself must still be
    // hit, or drags could not begin in the padding.
    EXPECT_EQ(stage->hitTest({35.0, 110.0}, true), list.get()) << "the padding still takes a drag";
}

TEST_F(ScrollerTest, ContentGivenAfterTheBackgroundLiesInFrontOfIt) {
    auto scroller = std::make_shared<PlainScroller>();
    auto background = std::make_shared<Quad>(10.0, 10.0);
    // The background is set first on purpose: simply appending it and then the content would not
    // test much if the order were reversed, but here the later content must not slip behind it.
    scroller->setBackgroundSkin(background);
    auto content = std::make_shared<Block>(300.0, 300.0);
    scroller->setViewPort(content);
    scroller->setSize(100.0, 80.0);
    stage->addChild(scroller);
    frame();
    EXPECT_LT(scroller->getChildIndex(background.get()), scroller->getChildIndex(content.get()));
    DisplayObject* hit = stage->hitTest({50.0, 40.0}, true);
    // The hit may be the quad inside the block and not the block itself, so contains() is asked
    // instead of comparing pointers.
    EXPECT_TRUE(hit != nullptr && content->contains(hit)) << "the content takes the touch";

    // A container's own background and its scrolled children stay apart.
    auto container = std::make_shared<ScrollContainer>();
    auto behind = std::make_shared<Quad>(10.0, 10.0);
    container->setBackgroundSkin(behind);
    container->addChild(std::make_shared<Quad>(50.0, 50.0));
    container->setSize(100.0, 80.0);
    stage->addChild(container);
    frame();
    // addChild() on a container goes to the scrolled content, while the skin becomes a direct
    // child of the container. The count of 1 shows that the skin is not taken for content.
    EXPECT_EQ(container->numContentChildren(), 1);
    EXPECT_EQ(behind->parent(), container.get());
    EXPECT_EQ(behind->getBounds(container.get()), Rectangle(0.0, 0.0, 100.0, 80.0));
}
