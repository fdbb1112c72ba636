/*
 * Moves a Clock forward by hand, so that tasks and timers run at exact times without waiting. The
 * callbacks record the time or their name, and the tests compare these records with the expected
 * order. Timers schedule themselves on the same clock, so its count of pending tasks also shows
 * whether a stopped or destroyed timer left something behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Timer.hpp"

namespace vesk::platform {
namespace {

TEST(ClockTest, TasksDueAtTheSameInstantRunInStartOrder) {
    Clock clock;
    std::vector<std::string> log;
    clock.callAt(100, [&] { log.push_back("b100"); });
    clock.callAt(50, [&] { log.push_back("a50"); });
    clock.callAt(100, [&] { log.push_back("c100"); });
    clock.callAt(100, [&] {
        log.push_back("d100");
        // Added while the clock is already at 100 and due at once, so it still runs within the
        // same advance, after the tasks that were waiting for 100.
        clock.callLater(0, [&] { log.push_back("e100"); });
    });
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a50", "b100", "c100", "d100", "e100"}));
    EXPECT_DOUBLE_EQ(clock.now(), 100);
}

TEST(ClockTest, CancelAndRunNext) {
    Clock clock;
    int ran = 0;
    auto id = clock.callLater(10, [&] { ++ran; });
    clock.callLater(30, [&] { ran += 10; });
    clock.cancel(id);
    clock.cancel(id);  // harmless twice
    EXPECT_FALSE(clock.isPending(id));
    EXPECT_EQ(clock.nextEventTime(), 30);
    // Jumps straight to the next task and sets the time to 30; the cancelled one at 10 is passed
    // over. With nothing left, the second call returns false.
    EXPECT_TRUE(clock.runNext());
    EXPECT_EQ(ran, 10);
    EXPECT_DOUBLE_EQ(clock.now(), 30);
    EXPECT_FALSE(clock.runNext());
}

// Started at 30 with a period of 100, the timer ticks at 130, 230 and 330. The advance ends at
// 380, before the fourth tick.
TEST(TimerTest, FirstTickOnePeriodAfterStartThenEveryPeriod) {
    Clock clock;
    Timer timer(100, clock);
    std::vector<double> ticks;
    timer.setOnTick([&] { ticks.push_back(clock.now()); });
    clock.advance(30);
    timer.start();
    clock.advance(350);
    EXPECT_EQ(ticks, (std::vector<double>{130, 230, 330}));
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST(TimerTest, FallingBehindTicksOncePerPeriodPassed) {
    Clock clock;
    Timer timer(100, clock);
    int ticks = 0;
    timer.setOnTick([&] { ++ticks; });
    timer.start();
    clock.advance(1050);  // one long frame
    EXPECT_EQ(ticks, 10);
    // The ticks keep to the multiples of 100 and do not count from the end of the long advance:
    // the eleventh is due at 1100, which is 50 after 1050.
    clock.advance(50);
    EXPECT_EQ(ticks, 11);
}

// At 100 and 200 both are due. `first` goes first each time, although `second` has ticked in
// between.
TEST(TimerTest, TimersDueTogetherFireInStartOrder) {
    Clock clock;
    Timer first(100, clock), second(50, clock);
    std::vector<std::string> log;
    first.setOnTick([&] { log.push_back("first@" + std::to_string(static_cast<int>(clock.now()))); });
    second.setOnTick([&] { log.push_back("second@" + std::to_string(static_cast<int>(clock.now()))); });
    first.start();
    second.start();
    clock.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"second@50", "first@100", "second@100", "second@150", "first@200",
                                             "second@200"}));
}

// The restart at 100 must leave only one tick scheduled, or there would be more than one at 200.
// The stop at 200 must also hold from inside the callback, with nothing scheduled after it.
TEST(TimerTest, StopAndRestartFromInsideTheTick) {
    Clock clock;
    Timer timer(100, clock);
    std::vector<double> ticks;
    timer.setOnTick([&] {
        ticks.push_back(clock.now());
        if (ticks.size() == 1) {
            timer.stop();
            timer.start();  // restarted: the next tick a full period later
        } else if (ticks.size() == 2) {
            timer.stop();
        }
    });
    timer.start();
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<double>{100, 200}));
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST(TimerTest, DestroyedTimerLeavesNothingScheduled) {
    Clock clock;
    {
        Timer timer(100, clock);
        timer.setOnTick([] { FAIL() << "a destroyed timer ticked"; });
        timer.start();
    }
    EXPECT_EQ(clock.pendingCount(), 0u);
    // Goes past several periods, so a tick that was still scheduled would run and fail the test.
    clock.advance(500);
}

}  // namespace
}  // namespace vesk::platform
