/*
 * Checks how a seat keeps one step back until resumeTrading() runs it: a step that returns is
 * dropped, one that throws stays for another try, and a step held meanwhile takes its place. The
 * tests' steps write to `ran`, which shows what ran and in which order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/manager/AbstractGameManager.hpp"

namespace vesk::game {
namespace {

// ---- fixture: a seat whose held-back step the test sets -----------------------------------------------------------

class StepSeat : public AbstractGameManager {
public:
    using AbstractGameManager::holdStep;
};

class HeldStep : public ::testing::Test {
protected:
    std::shared_ptr<StepSeat> seat = std::make_shared<StepSeat>();
    std::vector<std::string> ran;
};

TEST_F(HeldStep, RunsOnceAndResumingAgainDoesNothing) {
    seat->holdStep([this] { ran.push_back("answer"); });
    seat->resumeTrading();
    seat->resumeTrading();
    EXPECT_EQ(ran, (std::vector<std::string>{"answer"}));
    EXPECT_FALSE(seat->hasHeldStep());
}

TEST_F(HeldStep, ANewStepHeldByTheRunningStepSurvivesIt) {
    // The inner hold happens while the outer step still runs, so emptying the slot only after the
    // call would lose "second".
    seat->holdStep([this] {
        ran.push_back("first");
        seat->holdStep([this] { ran.push_back("second"); });
    });
    seat->resumeTrading();
    ASSERT_TRUE(seat->hasHeldStep());
    seat->resumeTrading();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HeldStep, AFailingStepStaysHeldAndRunsAgain) {
    int tries = 0;
    seat->holdStep([&] {
        // Try 1 throws and try 2 records "sent"; the exception must stay inside resumeTrading(),
        // which reports its text on stderr.
        if (++tries == 1) throw std::runtime_error("transport busy");
        ran.push_back("sent");
    });
    ::testing::internal::CaptureStderr();
    seat->resumeTrading();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("transport busy"), std::string::npos);
    ASSERT_TRUE(seat->hasHeldStep());
    seat->resumeTrading();
    EXPECT_EQ(ran, (std::vector<std::string>{"sent"}));
    EXPECT_FALSE(seat->hasHeldStep());
}

TEST_F(HeldStep, AFailingStepGivesWayToTheStepItHeldBeforeFailing) {
    seat->holdStep([this] {
        // Putting the failed step back over this one would leave `ran` empty, as the second resume
        // would only throw again.
        seat->holdStep([this] { ran.push_back("newer"); });
        throw std::runtime_error("late failure");
    });
    ::testing::internal::CaptureStderr();
    seat->resumeTrading();
    ::testing::internal::GetCapturedStderr();
    seat->resumeTrading();
    EXPECT_EQ(ran, (std::vector<std::string>{"newer"}));
}

TEST_F(HeldStep, AStepThatDestroysItsSeatEndsQuietly) {
    seat->holdStep([this] {
        // The running lambda must outlive destroy(), since the next line still reads its captured
        // `this`.
        seat->destroy();
        ran.push_back("gone");
    });
    seat->resumeTrading();
    EXPECT_EQ(ran, (std::vector<std::string>{"gone"}));
    EXPECT_FALSE(seat->hasHeldStep());
    seat->resumeTrading();
}

}  // namespace
}  // namespace vesk::game
