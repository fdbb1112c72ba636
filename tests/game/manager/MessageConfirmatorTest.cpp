#include "game/manager/MessageConfirmator.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/manager/MessageConfirmatorEvent.hpp"

namespace vesk::game {
namespace {

// ---- fixture: a counter and the kinds it reported -------------------------------------------------------------

struct Recorder {
    std::shared_ptr<MessageConfirmator> counter = std::make_shared<MessageConfirmator>();
    std::vector<std::string> confirmed;

    Recorder() {
        counter->dispatcher()->add("rec", [this](const std::string& id, platform::Object*, const platform::Data& d) {
            if (id == MessageConfirmatorEvent::CONFIRMED) confirmed.push_back(dataCast<std::string>(d));
        });
    }

    // Runs a script of steps: "+K" one answer of kind K arrives, "+K@s" one from sender s, "K=n" a count of n
    // answers of K is registered, "K!n" a count of n answers to a request of K about to be sent.
    void run(const std::string& script) {
        std::istringstream in(script);
        std::string step;
        while (in >> step) {
            const auto at = step.find('@');
            const auto bang = step.find('!');
            if (step[0] == '+' && at != std::string::npos) {
                counter->addAnswer(step.substr(1, at - 1), step.substr(at + 1));
            } else if (step[0] == '+') {
                counter->addMessage(step.substr(1));
            } else if (bang != std::string::npos) {
                counter->registerRequestConfirmation(step.substr(0, bang),
                                                     static_cast<std::uint32_t>(std::stoul(step.substr(bang + 1))));
            } else {
                const auto eq = step.find('=');
                counter->registerConfirmation(step.substr(0, eq), "ignored",
                                              static_cast<std::uint32_t>(std::stoul(step.substr(eq + 1))));
            }
        }
    }
};

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& s : list) out += (out.empty() ? "" : " ") + s;
    return out;
}

// ---- counting ---------------------------------------------------------------------------------------------------

struct CountCase {
    const char* name;
    const char* script;
    const char* confirmed;  // kinds reported, in order
    const char* waiting;    // answers left waiting, oldest first
    unsigned pendingA;      // answers of A still awaited
};

class CountingTable : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingTable, ReportsEachCompletedCountOnce) {
    const auto& c = GetParam();
    Recorder r;
    r.run(c.script);
    EXPECT_EQ(joined(r.confirmed), c.confirmed);
    EXPECT_EQ(joined(r.counter->unreadMessages()), c.waiting);
    EXPECT_EQ(r.counter->pendingCount("A"), c.pendingA);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountingTable,
    ::testing::Values(
        CountCase{"AnswersAfterCount", "A=2 +A +A", "A", "", 0},
        CountCase{"AnswersBeforeCountCompleteItDuringRegistration", "+A +A A=2", "A", "", 0},
        CountCase{"MixedOrder", "+A A=3 +A +A", "A", "", 0},
        CountCase{"SurplusWaitsForNextCount", "+A +A +A A=2", "A", "A", 0},
        CountCase{"SurplusCompletesNextCountAtOnce", "+A +A +A A=2 A=1", "A A", "", 0},
        CountCase{"SurplusAfterCompletionWaits", "A=1 +A +A", "A", "A", 0},
        CountCase{"CountOfZeroChangesNothing", "+A A=0", "", "A", 0},
        CountCase{"CountOfZeroMakesNoLiveCount", "A=0 +A", "", "A", 0},
        CountCase{"NewCountReplacesLiveOne", "A=2 +A A=2 +A", "", "", 1},
        CountCase{"ReplacedCountNeedsItsFullNumber", "A=2 +A A=2 +A +A", "A", "", 0},
        CountCase{"OtherKindsKeepTheirPlaceAndOrder", "+B +A +C +A +B A=2", "A", "B C B", 0},
        CountCase{"KindsCountSeparately", "A=1 B=1 +B +A", "B A", "", 0},
        CountCase{"AnswerWithoutAnyCountWaits", "+A +B", "", "A B", 0},
        // Answers of named senders: each seat counts once per count.
        CountCase{"ASeatAnsweringTwiceCountsOnce", "A=2 +A@b +A@b", "", "", 1},
        CountCase{"TwoSeatsCompleteTheCount", "A=2 +A@b +A@b +A@c", "A", "", 0},
        CountCase{"ARepeatedEarlyAnswerWaitsOnce", "+A@b +A@b A=2", "", "", 1},
        CountCase{"EarlyAnswersOfTwoSeatsStillCount", "+A@b +A@c A=2", "A", "", 0},
        CountCase{"ASeatCountsAgainForTheNextCount", "A=1 +A@b A=1 +A@b", "A A", "", 0},
        CountCase{"ARequestDropsAnswersFromBeforeIt", "+A@b +A@c A!2", "", "", 2},
        CountCase{"ARequestKeepsOtherKindsWaiting", "+B@b +A@b A!1 +A@c", "A", "B", 0},
        CountCase{"ARequestIsCompletedByAnswersAfterIt", "+A@b A!2 +A@b +A@c", "A", "", 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(MessageConfirmatorBound, AFloodOfStrayAnswersKeepsOnlyABoundedNumber) {
    Recorder r;
    for (int i = 0; i < 100000; ++i) {
        const auto answer = r.counter->addAnswer("kind" + std::to_string(i % 7), "user" + std::to_string(i));
        ASSERT_EQ(answer, i < static_cast<int>(MessageConfirmator::MAX_WAITING) ? IMessageConfirmator::Answer::Waiting
                                                                                : IMessageConfirmator::Answer::Dropped);
    }
    EXPECT_EQ(r.counter->unreadMessages().size(), MessageConfirmator::MAX_WAITING);
    // The waiting ones still count when their kind is registered.
    r.run("kind0=2");
    EXPECT_EQ(joined(r.confirmed), "kind0");
}

// ---- re-entry from the report --------------------------------------------------------------------------------

TEST(MessageConfirmatorReentry, ListenerRegisteringOtherKindDuringReplayCountsBoth) {
    // As the handshake does: completing one kind registers the next, whose answers already wait.
    Recorder r;
    r.counter->dispatcher()->add("chain", [&r](const std::string&, platform::Object*, const platform::Data& d) {
        if (dataCast<std::string>(d) == "A") r.counter->registerConfirmation("B", "B", 2);
    });
    r.run("+B +A +B +A A=2");
    EXPECT_EQ(joined(r.confirmed), "A B");
    EXPECT_TRUE(r.counter->unreadMessages().empty());
}

TEST(MessageConfirmatorReentry, ListenerRegisteringSameKindDuringReplayTakesTheSurplus) {
    Recorder r;
    int again = 0;
    r.counter->dispatcher()->add("again", [&](const std::string&, platform::Object*, const platform::Data&) {
        if (again++ == 0) r.counter->registerConfirmation("A", "A", 1);
    });
    r.run("+A +A +A A=2");
    EXPECT_EQ(joined(r.confirmed), "A A");
    EXPECT_TRUE(r.counter->unreadMessages().empty());
    EXPECT_FALSE(r.counter->isCounting("A"));
}

TEST(MessageConfirmatorReentry, ListenerDestroyingCounterStopsTheReplay) {
    Recorder r;
    r.counter->dispatcher()->add("kill", [&r](const std::string&, platform::Object*, const platform::Data&) {
        r.counter->destroy();
    });
    r.run("+A +A +A +A A=1");
    EXPECT_EQ(joined(r.confirmed), "A");
    EXPECT_EQ(r.counter->dispatcher(), nullptr);
    EXPECT_TRUE(r.counter->unreadMessages().empty());
    // A destroyed counter stays inert.
    r.run("A=1 +A");
    EXPECT_EQ(joined(r.confirmed), "A");
}

// The owner's straight hook hears a completed count before the signal's listeners; a hook that destroys the
// counter leaves the signal silent.
TEST(MessageConfirmatorReentry, TheOwnersHookIsToldFirstAndMayDestroyTheCounter) {
    Recorder r;
    std::vector<std::string> order;
    r.counter->dispatcher()->add("order", [&order](const std::string&, platform::Object*, const platform::Data&) {
        order.push_back("signal");
    });
    r.counter->setConfirmed([&order](const platform::Data& kind) { order.push_back("hook " + dataCast<std::string>(kind)); });
    r.run("A=1 +A");
    EXPECT_EQ(joined(order), "hook A signal");
    EXPECT_EQ(joined(r.confirmed), "A");

    r.counter->setConfirmed([&r, &order](const platform::Data&) {
        order.push_back("hook");
        r.counter->destroy();
    });
    order.clear();
    r.run("B=1 +B");
    EXPECT_EQ(joined(order), "hook");
    EXPECT_EQ(joined(r.confirmed), "A");
}

// A finished count of one of the seats' request ids is told as that id's own constant, which the seat tells apart
// by address; any other kind is told as its text. Both the hook and the signal get the same text.
TEST(MessageConfirmatorKinds, TheSeatsRequestIdsAreToldAsTheirConstants) {
    const std::string* const knownIds[] = {&GameTurnEvent::MOVE,        &GameTurnEvent::END,
                                           &GameMessage::GAME_CARDS,    &GameMessage::ROUND_DECISION,
                                           &GameRoundEvent::DIGGED,     &GameRoundEvent::ENDED,
                                           &GameMessage::GAME_INITED,   &GameConnectionMessage::USER_INIT};
    for (const std::string* known : knownIds) {
        Recorder r;
        const std::string* hooked = nullptr;
        const std::string* signalled = nullptr;
        r.counter->setConfirmed([&hooked](const platform::Data& kind) { hooked = dataCast<std::string>(&kind); });
        r.counter->dispatcher()->add("kind", [&signalled](const std::string&, platform::Object*, const platform::Data& d) {
            signalled = dataCast<std::string>(&d);
        });
        // The kind as an answer brings it: a copy of the text, not the constant.
        const std::string copy = *known;
        r.counter->registerRequestConfirmation(copy, 1);
        EXPECT_EQ(r.counter->addAnswer(copy, "p1"), IMessageConfirmator::Answer::Completed) << *known;
        EXPECT_EQ(hooked, known) << *known;
        EXPECT_EQ(signalled, known) << *known;
    }
    for (const std::string other : {"some.kind", "GameTurnEvent.MOVEX", "x"}) {
        Recorder r;
        std::string hooked;
        r.counter->setConfirmed([&hooked](const platform::Data& kind) { hooked = dataCast<std::string>(kind); });
        r.run(other + "=1 +" + other);
        EXPECT_EQ(hooked, other);
        EXPECT_EQ(joined(r.confirmed), other);
    }
}

}  // namespace
}  // namespace vesk::game
