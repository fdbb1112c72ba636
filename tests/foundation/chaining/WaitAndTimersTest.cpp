/*
 * Checks the wait command, the count-down and the ticker to the exact millisecond on a simulated
 * clock. A test starts one of them, advances the clock and compares the signals sent, by id, time
 * and data, using a recorder or a listener of its own. Stopping, restarting and destroying are
 * covered as well, since a leftover timer would show up as a late signal or as a pending entry on
 * the clock.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationFixture.hpp"
#include "foundation/baseutils/CountDown.hpp"
#include "foundation/baseutils/Ticker.hpp"
#include "foundation/baseutils/TimeEvent.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/WaitCommand.hpp"

namespace vesk::foundation {
namespace {

using testing::ClockTest;
using testing::Recorder;

class WaitAndTimersTest : public ClockTest {};

// The time at which a wait of the count, started at time 0, reports its end.
double finishTime(unsigned int count) {
    auto wait = std::make_shared<WaitCommand>("pause", count);
    double at = -1;
    wait->dispatcher()->add("l", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == CommandEvent::FINISHED) at = platform::Clock::main().now();
    });
    wait->start();
    // Runs one timer at a time until the finish is heard. Clock times are not negative, so -1 can
    // mean "not yet", and it is what the caller gets if the clock runs dry first.
    while (at < 0 && platform::Clock::main().runNext()) {
    }
    return at;
}

TEST_F(WaitAndTimersTest, WaitRuleIsCountPlusTwoTicksOf100Ms) {
    // Each time is (count + 2) * 100 ms: count 4 gives 600, and even count 0 takes 200.
    const struct {
        unsigned int count;
        double ms;
    } cases[] = {{0, 200}, {1, 300}, {4, 600}, {10, 1200}};
    for (const auto& c : cases) {
        // finishTime returns a clock reading, not a duration, so each case has to begin at 0.
        clock().reset();
        EXPECT_DOUBLE_EQ(finishTime(c.count), c.ms) << "count " << c.count;
    }
}

TEST_F(WaitAndTimersTest, StoppedWaitNeverFinishesAndARestartWaitsTheFullTime) {
    auto wait = std::make_shared<WaitCommand>("w", 1);
    Recorder r;
    r.listen(wait->dispatcher());
    wait->start();
    // A count of 1 ends at 300 ms, so the stop comes 50 ms before the finish.
    clock().advance(250);
    wait->stop();
    clock().advance(1000);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 0);
    const double restart = clock().now();
    wait->start();
    // One millisecond short of the full 300, which shows that the 250 ms waited before the stop
    // are not credited.
    clock().advance(299);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 0);
    clock().advance(1);
    ASSERT_EQ(r.count(CommandEvent::FINISHED), 1);
    EXPECT_DOUBLE_EQ(r.entries.back().time - restart, 300);
    wait->start();  // runs again after finishing
    clock().advance(300);
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 2);
}

TEST_F(WaitAndTimersTest, DestroyedWaitLeavesNoPendingTimer) {
    auto wait = std::make_shared<WaitCommand>("w", 10);
    wait->start();
    wait->destroy();
    // An empty clock means the timer was cancelled, not just left to fire without effect.
    EXPECT_EQ(clock().pendingCount(), 0u);
    clock().advance(5000);
}

TEST_F(WaitAndTimersTest, CountDownTable) {
    // period, start count, then the (time, id, data) the count-down sends after START.
    struct Sent {
        double time;
        std::string id;
        int data;
    };
    // With period 150 and count 2, updates carry 2, 1 and 0 at 150, 300 and 450, then the tick at
    // 600 sends STOP followed by COMPLETE. A negative count sends no update and ends on the first
    // tick.
    const struct {
        int period;
        int count;
        std::vector<Sent> sent;
    } cases[] = {
        {150, 2, {{150, TimeEvent::UPDATE, 2}, {300, TimeEvent::UPDATE, 1}, {450, TimeEvent::UPDATE, 0},
                  {600, TimeEvent::STOP, 0}, {600, TimeEvent::COMPLETE, 0}}},
        {100, 0, {{100, TimeEvent::UPDATE, 0}, {200, TimeEvent::STOP, 0}, {200, TimeEvent::COMPLETE, 0}}},
        {250, -3, {{250, TimeEvent::STOP, 0}, {250, TimeEvent::COMPLETE, 0}}},
    };
    for (const auto& c : cases) {
        clock().reset();
        auto cd = std::make_shared<CountDown>(c.period);
        Recorder r;
        r.listen(cd->dispatcher());
        bool tickingAtComplete = true;
        cd->dispatcher()->add("t", [&](const std::string& id, platform::Object*, const platform::Data&) {
            // Sampled during COMPLETE, when ticking must already be over. The flag starts as true
            // so that a missing signal fails as well.
            if (id == TimeEvent::COMPLETE) tickingAtComplete = cd->ticking();
        });
        cd->start(c.count);
        EXPECT_TRUE(cd->ticking());
        clock().advance(5000);
        // The extra entry is START, which the table leaves out. A wrong size ends the test here,
        // before the loop could index past the recorded entries.
        ASSERT_EQ(r.entries.size(), c.sent.size() + 1) << "count " << c.count;
        EXPECT_EQ(r.entries[0].id, TimeEvent::START);
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            const auto& e = r.entries[i + 1];
            EXPECT_DOUBLE_EQ(e.time, c.sent[i].time) << "count " << c.count << " entry " << i;
            EXPECT_EQ(e.id, c.sent[i].id);
            EXPECT_EQ(dataCast<int>(e.data), c.sent[i].data);
            EXPECT_EQ(e.target, cd.get());
        }
        EXPECT_FALSE(tickingAtComplete);
        EXPECT_FALSE(cd->ticking());
    }
}

TEST_F(WaitAndTimersTest, CountDownStartedAgainForgetsTheFirstRun) {
    auto cd = std::make_shared<CountDown>(150);
    Recorder r;
    r.listen(cd->dispatcher());
    cd->start(4);
    clock().advance(500);
    cd->start(4);
    clock().advance(5000);
    ASSERT_EQ(r.count(TimeEvent::COMPLETE), 1);
    // Count 4 takes six periods of 150 ms, 900 in all, from the second start at 500. The first run
    // would have completed at 900 on the clock.
    EXPECT_DOUBLE_EQ(r.entries.back().time, 500 + 900);
}

TEST_F(WaitAndTimersTest, StoppedCountDownNeverCompletesAndDestroyLeavesNoListeners) {
    auto cd = std::make_shared<CountDown>(100);
    Recorder r;
    r.listen(cd->dispatcher());
    cd->start(2);
    clock().advance(150);
    cd->stop();
    clock().advance(1000);
    EXPECT_EQ(r.count(TimeEvent::STOP), 1);
    EXPECT_EQ(r.count(TimeEvent::COMPLETE), 0);

    cd->start(2);
    cd->destroy();
    // Destroying a running count-down still sends STOP, so that signal has to go out before the
    // dispatcher is given up.
    EXPECT_EQ(r.count(TimeEvent::STOP), 2);
    EXPECT_EQ(cd->dispatcher(), nullptr);
    clock().advance(1000);
    EXPECT_EQ(r.count(TimeEvent::COMPLETE), 0);
}

TEST_F(WaitAndTimersTest, TickerCountsFromOneAndStartsOverOnStart) {
    auto ticker = std::make_shared<Ticker>(1000);
    Recorder r;
    r.listen(ticker->dispatcher());
    ticker->start();
    clock().advance(2500);
    ticker->start();
    clock().advance(1000);
    std::vector<std::pair<double, int>> updates;
    for (const auto& e : r.entries) {
        if (e.id == TimeEvent::UPDATE) updates.emplace_back(e.time, dataCast<int>(e.data));
    }
    // The restart at 2500 begins a new period and a new count, so the next update is 1 at 3500 and
    // not 3 at 3000.
    EXPECT_EQ(updates, (std::vector<std::pair<double, int>>{{1000, 1}, {2000, 2}, {3500, 1}}));
    ticker->destroy();
    EXPECT_EQ(r.ids().back(), TimeEvent::STOP);
    // Unlike the count-down, the ticker still has a dispatcher after destroy.
    EXPECT_NE(ticker->dispatcher(), nullptr);
    clock().advance(5000);
    EXPECT_EQ(r.ids().back(), TimeEvent::STOP);
}

TEST_F(WaitAndTimersTest, ListenerMayDestroyTheCountDownFromItsOwnTick) {
    auto cd = std::make_shared<CountDown>(100);
    int updates = 0;
    cd->dispatcher()->add("l", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != TimeEvent::UPDATE) return;
        ++updates;
        // Destroys the count-down and drops the test's handle while its own tick is still running,
        // so the tick must cope with its object going away under it.
        cd->destroy();
        cd.reset();
    });
    cd->start(3);
    clock().advance(1000);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(clock().pendingCount(), 0u);
}

}  // namespace
}  // namespace vesk::foundation
