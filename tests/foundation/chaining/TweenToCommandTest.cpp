/*
 * Drives tween commands against one sprite on a simulated clock, so each check reads a property at
 * an exact millisecond. Durations and delays are given to the command in seconds, while the clock
 * counts in milliseconds. Signals are read through the command's dispatcher, either by a listener
 * written in the test or by a recorder that keeps ids and times. Animations run in a shared
 * juggler, which one test also changes directly.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationFixture.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/chaining/TweenToCommand.hpp"
#include "platform/display/Sprite.hpp"

namespace vesk::foundation {
namespace {

using testing::ClockTest;
using testing::Recorder;

class TweenToCommandTest : public ClockTest {
protected:
    std::shared_ptr<platform::Sprite> target = std::make_shared<platform::Sprite>();
};

TEST_F(TweenToCommandTest, FadeOutHidesTheTargetBeforeFinished) {
    auto tween = std::make_shared<TweenToCommand>("fade", target, 0.5, TweenToCommand::Vars{{"alpha", 0}}, "easeOut");
    bool visibleAtFinish = true;
    double finishedAt = -1;
    tween->dispatcher()->add("l", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != CommandEvent::FINISHED) return;
        // Visibility is sampled inside the listener, so the target must already be hidden when
        // FINISHED arrives, not merely some time later.
        visibleAtFinish = target->visible();
        finishedAt = clock().now();
    });
    tween->start();
    clock().advance(250);
    EXPECT_TRUE(target->visible());
    EXPECT_GT(target->alpha(), 0);
    // This goes to 550 ms, past the end of the tween, yet the finish must be stamped 500: due work
    // runs at its own time within an advance.
    clock().advance(300);
    EXPECT_DOUBLE_EQ(finishedAt, 500);
    EXPECT_FALSE(visibleAtFinish);
    EXPECT_EQ(target->alpha(), 0);
}

TEST_F(TweenToCommandTest, FadeInShowsAtStartAndOtherPropertiesLeaveVisibility) {
    target->setVisible(false);
    target->setAlpha(0);
    auto in = std::make_shared<TweenToCommand>("in", target, 0.2, TweenToCommand::Vars{{"alpha", 1}});
    in->start();
    // No time has passed yet, so start itself must show the sprite.
    EXPECT_TRUE(target->visible());
    clock().advance(200);
    EXPECT_EQ(target->alpha(), 1);

    target->setVisible(false);
    auto move = std::make_shared<TweenToCommand>("move", target, 0.2, TweenToCommand::Vars{{"y", 50}});
    move->start();
    clock().advance(200);
    EXPECT_FALSE(target->visible());
    EXPECT_EQ(target->y(), 50);
}

TEST_F(TweenToCommandTest, DelayCountsIntoTheTimeBeforeFinished) {
    auto tween = std::make_shared<TweenToCommand>("d", target, 1.0, TweenToCommand::Vars{{"delay", 0.5}, {"y", 100}});
    Recorder r;
    r.listen(tween->dispatcher());
    tween->start();
    clock().advance(500);
    EXPECT_EQ(target->y(), 0);
    // At 1000 ms the tween has run 500 of its 1000 ms, after a 500 ms delay, so y is half of 100.
    clock().advance(500);
    EXPECT_NEAR(target->y(), 50, 1e-6);  // linear when no ease is named
    // Steps one timer at a time up to the finish, and gives up when nothing is left to run.
    while (r.count(CommandEvent::FINISHED) == 0 && clock().runNext()) {
    }
    EXPECT_DOUBLE_EQ(r.entries.back().time, 1500);
    EXPECT_EQ(target->y(), 100);
}

TEST_F(TweenToCommandTest, StoppedTweenStaysHalfwayAndRestartsFromThere) {
    auto tween = std::make_shared<TweenToCommand>("m", target, 1.0, TweenToCommand::Vars{{"x", 100}});
    Recorder r;
    r.listen(tween->dispatcher());
    tween->start();
    clock().advance(500);
    tween->stop();
    clock().advance(2000);
    EXPECT_NEAR(target->x(), 50, 1e-6);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 0);
    tween->start();
    clock().advance(500);
    // The restart runs from the current 50 to 100 over a full second again, so 500 ms gives 50 +
    // 25 = 75. Resuming the old run would already give 100.
    EXPECT_NEAR(target->x(), 75, 1e-6);
    clock().advance(500);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 1);
    EXPECT_EQ(target->x(), 100);
}

TEST_F(TweenToCommandTest, PurgedTweenNeverFinishesAndDestroyedCommandNeverFiresIntoItsTarget) {
    auto tween = std::make_shared<TweenToCommand>("m", target, 1.0, TweenToCommand::Vars{{"x", 100}});
    Recorder r;
    r.listen(tween->dispatcher());
    tween->start();
    clock().advance(300);
    platform::Juggler::main().removeTweens(target.get());
    clock().advance(2000);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 0);
    tween->destroy();

    auto other = std::make_shared<TweenToCommand>("o", target, 1.0, TweenToCommand::Vars{{"x", 0}});
    other->start();
    other->destroy();
    // The purged run left x near 30 and the destroyed tween aimed at 0, so a leftover step would
    // show as a change.
    const double x = target->x();
    clock().advance(2000);
    EXPECT_EQ(target->x(), x);
    EXPECT_EQ(platform::Juggler::main().size(), 0u);
}

TEST_F(TweenToCommandTest, SequenceOfTweensEndingInACall) {
    int calls = 0;
    auto seq = std::make_shared<SequenceCommand>(
        "highlight", AbstractListCommand::CommandList{
                         std::make_shared<TweenToCommand>("up", target, 0.1, TweenToCommand::Vars{{"y", -20}}, "easeInOut"),
                         std::make_shared<TweenToCommand>("down", target, 0.1, TweenToCommand::Vars{{"y", 0}}, "easeInOut"),
                         std::make_shared<ExecuteMethodCommand>("done", [&] { ++calls; })});
    seq->setAutoDestroy(true);
    seq->start();
    // Drops the test's only handle, so the running sequence must stay alive by other means until
    // its last command has run.
    seq.reset();
    clock().advance(100);
    EXPECT_EQ(target->y(), -20);
    clock().advance(100);
    EXPECT_EQ(target->y(), 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vesk::foundation
