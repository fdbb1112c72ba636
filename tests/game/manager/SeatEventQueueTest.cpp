#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/manager/AbstractGameManager.hpp"

namespace vesk::game {
namespace {

// ---- fixture: a seat whose steps the test runs, with events of its own --------------------------------------------

const std::string FIRST_EVENT = "SeatEventQueueTest.FIRST";
const std::string SECOND_EVENT = "SeatEventQueueTest.SECOND";
const std::string LATE_EVENT = "SeatEventQueueTest.LATE";

class QueueSeat : public AbstractGameManager {
public:
    using AbstractGameManager::raise;
    // Runs `body` as one step of the seat.
    template <class Body>
    void step(Body&& body) {
        const Step inStep(*this);
        body();
    }
};

// Writes down what it hears on the seat's signal and then runs `onHeard`.
class Ear : public platform::Object {
public:
    void onEvent(const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* text = platform::dataCast<std::string>(&data);
        heard.push_back(id + (text != nullptr ? ":" + *text : std::string()));
        if (onHeard) onHeard(id);
    }
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onHeard;
};

class SeatEventQueue : public ::testing::Test {
protected:
    void SetUp() override { seat->dispatcher()->add(ear.get(), &Ear::onEvent); }

    std::shared_ptr<QueueSeat> seat = std::make_shared<QueueSeat>();
    std::shared_ptr<Ear> ear = std::make_shared<Ear>();
    std::vector<std::string>& heard = ear->heard;
    std::function<void(const std::string&)>& onHeard = ear->onHeard;
};

TEST_F(SeatEventQueue, AStepRaisesWhatItQueuedOnceItHasReturnedInOrder) {
    seat->step([this] {
        seat->raise(FIRST_EVENT, std::string("a"));
        seat->raise(SECOND_EVENT);
        EXPECT_TRUE(heard.empty());  // nothing reaches a listener in the middle of the step
    });
    EXPECT_EQ(heard, (std::vector<std::string>{FIRST_EVENT + ":a", SECOND_EVENT}));
}

TEST_F(SeatEventQueue, WhatAListenerRaisesComesBehindTheEventsStillWaiting) {
    onHeard = [this](const std::string& id) {
        if (id == FIRST_EVENT) seat->step([this] { seat->raise(LATE_EVENT, std::string("from a listener")); });
    };
    seat->step([this] {
        seat->raise(FIRST_EVENT);
        seat->raise(SECOND_EVENT);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{FIRST_EVENT, SECOND_EVENT, LATE_EVENT + ":from a listener"}));
    // The queue is empty again: a later step raises only its own events.
    heard.clear();
    onHeard = nullptr;
    seat->step([this] { seat->raise(SECOND_EVENT); });
    EXPECT_EQ(heard, (std::vector<std::string>{SECOND_EVENT}));
}

TEST_F(SeatEventQueue, AListenerThatDestroysTheSeatEndsTheRaisingQuietly) {
    onHeard = [this](const std::string& id) {
        if (id == FIRST_EVENT) seat->destroy();
    };
    QueueSeat* raw = seat.get();
    seat->step([raw] {
        raw->raise(FIRST_EVENT);
        raw->raise(SECOND_EVENT);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{FIRST_EVENT}));
    EXPECT_EQ(seat->dispatcher(), nullptr);
}

TEST_F(SeatEventQueue, ARaiseOutsideAStepReachesTheListenersAtOnce) {
    seat->raise(FIRST_EVENT, std::string("now"));
    EXPECT_EQ(heard, (std::vector<std::string>{FIRST_EVENT + ":now"}));
}

}  // namespace
}  // namespace vesk::game
