/*
 * Checks where the cover's hole starts, how it travels to a new rectangle, when it reports READY
 * and that touches reach what lies beneath. The fixture notes the clock time of each READY, so a
 * test can check both how often and when the report came. The tests put the cover on the stage
 * before they start a move.
 */
#include "screens/tutorial/Cover.hpp"

#include <gtest/gtest.h>

#include "app/view/ViewTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "screens/tutorial/CoverEvent.hpp"

namespace vesk::screens::tutorial {
namespace {

class CoverTest : public app::viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        cover = std::make_shared<Cover>();
        cover->setSize(640, 360);
        cover->addEventListener(CoverEvent::READY, "ready", [this](platform::Event&) { readyAt.push_back(now()); });
    }
    void TearDown() override {
        // The last test disposes the cover itself, so this is then a second call, which dispose()
        // has to tolerate.
        cover->dispose();
        ViewFixture::TearDown();
    }
    static double now() { return platform::Clock::main().now(); }

    std::shared_ptr<Cover> cover;
    std::vector<double> readyAt;
};

TEST_F(CoverTest, ItStartsDimmingAllButThePointAtTheTopLeftCorner) {
    stage->addChild(cover);
    ASSERT_TRUE(cover->surface());
    EXPECT_DOUBLE_EQ(cover->surface()->width(), 640);
    EXPECT_DOUBLE_EQ(cover->surface()->height(), 360);
    EXPECT_EQ(cover->holeX(), 0);
    EXPECT_EQ(cover->holeY(), 0);
    EXPECT_EQ(cover->holeWidth(), 1);
    EXPECT_EQ(cover->holeHeight(), 1);
}

TEST_F(CoverTest, TouchesPassThroughInsideAndOutsideTheHole) {
    auto button = std::make_shared<platform::Button>();
    button->setSize(640, 360);
    int presses = 0;
    button->addEventListener(platform::Event::TRIGGERED, "pressed", [&presses](platform::Event&) { ++presses; });
    stage->addChild(button);
    // The cover is added after the button and so lies above it; a press can only count if the
    // cover lets the touch through.
    stage->addChild(cover);
    cover->coverTo(100, 100, 200, 100);
    frame(500);
    tapAt(150, 150);  // inside the hole
    tapAt(20, 300);   // in the dimmed area
    EXPECT_EQ(presses, 2);
}

TEST_F(CoverTest, TheHoleMovesStepByStepAndReportsOnceItHasArrived) {
    stage->addChild(cover);
    const double start = now();
    cover->coverTo(200, 100, 300, 150);
    // Half of the 400 that a move takes. The checks only ask for values strictly between start and
    // target, so they don't fix the pace of the movement.
    frame(200);
    EXPECT_GT(cover->holeX(), 0);
    EXPECT_LT(cover->holeX(), 200);
    EXPECT_GT(cover->holeWidth(), 1);
    EXPECT_LT(cover->holeWidth(), 300);
    EXPECT_TRUE(readyAt.empty());
    frame(200);
    ASSERT_EQ(readyAt.size(), 1u);
    EXPECT_DOUBLE_EQ(readyAt[0] - start, 400);
    EXPECT_EQ(cover->holeX(), 200);
    EXPECT_EQ(cover->holeHeight(), 150);
}

TEST_F(CoverTest, ASecondMoveReplacesTheFirstAndOnlyItReports) {
    stage->addChild(cover);
    cover->coverTo(0, 0, 640, 360);
    frame(100);
    const double second = now();
    cover->coverTo(10, 20, 30, 40);
    // Had the first move gone on, it would have reported 300 after the second began, and the list
    // would hold two times instead of one at 400.
    frame(1000);
    ASSERT_EQ(readyAt.size(), 1u);
    EXPECT_DOUBLE_EQ(readyAt[0] - second, 400);
    EXPECT_EQ(cover->holeWidth(), 30);
}

TEST_F(CoverTest, AHoleWithNoAreaIsAllowedAndADisposedCoverStaysQuiet) {
    stage->addChild(cover);
    cover->coverTo(50, 50, 0, 0);
    frame(500);
    EXPECT_EQ(cover->holeWidth(), 0);
    ASSERT_EQ(readyAt.size(), 1u);
    cover->coverTo(0, 0, 640, 360);
    // Disposed with a move just started: no further READY may come, and the juggler must hold
    // nothing that would keep running.
    cover->dispose();
    frame(1000);
    EXPECT_EQ(readyAt.size(), 1u);
    EXPECT_EQ(platform::Juggler::main().size(), 0u);
}

}  // namespace
}  // namespace vesk::screens::tutorial
