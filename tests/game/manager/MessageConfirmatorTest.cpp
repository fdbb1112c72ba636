#include "game/manager/MessageConfirmator.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/manager/MessageConfirmatorEvent.hpp"

namespace vesk::game {
namespace {

// ---- fixture: a counter and the kinds it reported -------------------------------------------------------------

struct Recorder {
    std::shared_ptr<MessageConfirmator> counter = std::make_shared<MessageConfirmator>();
    std::vector<std::string> confirmed;

    Recorder() {
        counter->dispatcher()->add("rec", [this](const std::string& id, platform::Object*, const platform::Data& d) {
            if (id == MessageConfirmatorEvent::CONFIRMED) confirmed.push_back(std::any_cast<std::string>(d));
        });
    }

    // Runs a script of steps: "+K" one answer of kind K arrives, "K=n" a count of n answers of K is registered.
    void run(const std::string& script) {
        std::istringstream in(script);
        std::string step;
        while (in >> step) {
            if (step[0] == '+') {
                counter->addMessage(step.substr(1));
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
        CountCase{"AnswerWithoutAnyCountWaits", "+A +B", "", "A B", 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---- re-entry from the report --------------------------------------------------------------------------------

TEST(MessageConfirmatorReentry, ListenerRegisteringOtherKindDuringReplayCountsBoth) {
    // As the handshake does: completing one kind registers the next, whose answers already wait.
    Recorder r;
    r.counter->dispatcher()->add("chain", [&r](const std::string&, platform::Object*, const platform::Data& d) {
        if (std::any_cast<std::string>(d) == "A") r.counter->registerConfirmation("B", "B", 2);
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

}  // namespace
}  // namespace vesk::game
