#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Signal.hpp"

namespace vesk::platform {
namespace {

// An owner whose member is a listener.
class Owner : public Object {
public:
    explicit Owner(std::vector<std::string>& log, std::string name = "owner") : log_(log), name_(std::move(name)) {}
    void onSignal(const std::string& id, Object*, const Data&) { log_.push_back(name_ + ":" + id); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

Signal::Listener logTo(std::vector<std::string>& log, std::string name) {
    return [&log, name](const std::string& id, Object*, const Data&) { log.push_back(name + ":" + id); };
}

TEST(SignalTest, ListenerAddedTwiceIsHeldOnceAndHearsEachDispatchOnce) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto owner = std::make_shared<Owner>(log);
    signal->add(owner.get(), &Owner::onSignal);
    signal->add(owner.get(), &Owner::onSignal);
    signal->add("k", logTo(log, "a"));
    signal->add("k", logTo(log, "b"));  // same key: replaces, still one entry
    EXPECT_EQ(signal->numListeners(), 2u);
    signal->dispatch("X.Y");
    EXPECT_EQ(log, (std::vector<std::string>{"owner:X.Y", "b:X.Y"}));
    signal->remove(owner.get(), &Owner::onSignal);
    EXPECT_FALSE(signal->has(owner.get(), &Owner::onSignal));
}

TEST(SignalTest, AListenerForOneIdHearsThatIdAloneAndEachOfItsIdsOnce) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto owner = std::make_shared<Owner>(log);
    signal->addFor("A.SEND", owner.get(), &Owner::onSignal);
    signal->addFor("A.SEND_ALL", owner.get(), &Owner::onSignal);
    signal->addFor("A.SEND", owner.get(), &Owner::onSignal);  // held once
    EXPECT_EQ(signal->numListeners(), 2u);
    EXPECT_TRUE(signal->hears("A.SEND"));
    EXPECT_FALSE(signal->hears("A.RECIEVED"));
    for (const char* id : {"A.SEND", "A.RECIEVED", "A.SEND_ALL", "A.SENDX", ""}) signal->dispatch(id);
    EXPECT_EQ(log, (std::vector<std::string>{"owner:A.SEND", "owner:A.SEND_ALL"}));
    // A listener of every id hears what the others pass by; once the owner has gone, nobody hears anything.
    signal->add("all", logTo(log, "all"));
    EXPECT_TRUE(signal->hears("A.RECIEVED"));
    signal->remove("all");
    owner.reset();
    EXPECT_FALSE(signal->hears("A.SEND"));
    signal->dispatch("A.SEND");
    EXPECT_EQ(log.size(), 2u);
}

TEST(SignalTest, AListenerForSeveralIdsIsOneListenerThatHearsThoseIdsAlone) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto owner = std::make_shared<Owner>(log);
    signal->addForIds({"A.MOVE", "A.DEAL"}, owner.get(), &Owner::onSignal);
    signal->addForIds({"A.MOVE", "A.DEAL"}, owner.get(), &Owner::onSignal);  // held once
    signal->add("all", logTo(log, "all"));
    EXPECT_EQ(signal->numListeners(), 2u);
    for (const char* id : {"A.DEAL", "A.MOVES", "A.MOVE", "A"}) signal->dispatch(id);
    // Registration order holds: the filtered owner hears its ids before the later listener of every id.
    EXPECT_EQ(log, (std::vector<std::string>{"owner:A.DEAL", "all:A.DEAL", "all:A.MOVES", "owner:A.MOVE", "all:A.MOVE",
                                             "all:A"}));
    signal->remove("all");
    EXPECT_TRUE(signal->hears("A.MOVE"));
    EXPECT_FALSE(signal->hears("A.MOVES"));
}

// A listener for a few ids passes by the ids that look like them: the same length and the same end, or a length
// 64 longer; and one added for an id while a dispatch runs hears that id from the next dispatch on.
TEST(SignalTest, IdsThatLookAlikeAreToldApart) {
    const std::string longId = "A.MOVE" + std::string(64, '_');
    const struct {
        std::vector<std::string> heard;
        std::string sent;
        bool hears;
    } cases[] = {
        {{"Seat.MOVE"}, "Seat.MOVE", true},
        {{"Seat.MOVE"}, "Deal.MOVE", false},         // same length, same last bytes
        {{"Seat.MOVE", "Seat.DEAL"}, "Seat.DEAL", true},
        {{"A.MOVE"}, longId, false},                  // a length 64 longer
        {{longId}, longId, true},
        {{"A.MOVE", longId}, "A.MOVE", true},
        {{"MOVE"}, "OVE", false},
        {{""}, "", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        auto signal = std::make_shared<Signal>();
        auto owner = std::make_shared<Owner>(log);
        signal->addForIds(c.heard, owner.get(), &Owner::onSignal);
        EXPECT_EQ(signal->hears(c.sent), c.hears) << c.sent;
        signal->dispatch(c.sent);
        EXPECT_EQ(log.size(), c.hears ? 1u : 0u) << c.sent;
    }

    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto owner = std::make_shared<Owner>(log);
    auto late = std::make_shared<Owner>(log, "late");
    signal->addFor("Seat.DEAL", owner.get(), &Owner::onSignal);
    signal->add("adder", [&](const std::string&, Object*, const Data&) {
        signal->addFor("Seat.ROUND_END", late.get(), &Owner::onSignal);
    });
    signal->dispatch("Seat.DEAL");
    EXPECT_TRUE(signal->hears("Seat.ROUND_END"));
    signal->remove("adder");
    signal->dispatch("Seat.ROUND_END");
    EXPECT_EQ(log, (std::vector<std::string>{"owner:Seat.DEAL", "late:Seat.ROUND_END"}));
    // Once the late listener goes, nobody hears its id again.
    late.reset();
    signal->dispatch("Seat.DEAL");
    EXPECT_FALSE(signal->hears("Seat.ROUND_END"));
}

// A watched id's flag follows the listeners as they come and go, inside a dispatch too, and it is never clear while
// a dispatch of the id would call someone. Each case: the steps, and the flag of "A.SEND" after each.
TEST(SignalTest, AWatchedIdsFlagFollowsItsListeners) {
    const struct {
        std::vector<std::string> steps;
        std::string flags;  // one letter a step: 1 set, 0 clear
    } cases[] = {
        {{"forSend", "forOther", "removeSend", "forSend", "removeAll"}, "11010"},
        {{"forOther", "all", "removeAll", "all", "remove all"}, "01010"},
        {{"forSend", "forSend", "removeOwner"}, "110"},
        {{"forSend", "ownerGone", "dispatch"}, "110"},  // a gone owner keeps it until a dispatch tidies
        {{"forOther", "addSendWhileDispatching", "dispatch"}, "011"},
        {{"forSend", "removeSendWhileDispatching", "forSend"}, "101"},
        {{"watchLate"}, "0"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        auto signal = std::make_shared<Signal>();
        auto owner = std::make_shared<Owner>(log);
        const bool* flag = c.steps.front() == "watchLate" ? nullptr : &signal->watch("A.SEND");
        std::string seen;
        for (const auto& step : c.steps) {
            if (step == "forSend") signal->addFor("A.SEND", owner.get(), &Owner::onSignal);
            if (step == "forOther") signal->addFor("A.SEND_ALL", owner.get(), &Owner::onSignal);
            if (step == "all") signal->add("all", logTo(log, "all"));
            if (step == "remove all") signal->remove("all");
            if (step == "removeSend") signal->remove(owner.get(), ListenerKey(ListenerKey::ofMember(&Owner::onSignal).bytes() + '\0' + "A.SEND"));
            if (step == "removeOwner") signal->removeOwner(owner.get());
            if (step == "removeAll") signal->removeAll();
            if (step == "ownerGone") owner.reset();
            if (step == "dispatch") signal->dispatch("A.SEND");
            if (step == "addSendWhileDispatching") {
                signal->add("adder", [&](const std::string&, Object*, const Data&) {
                    signal->remove("adder");
                    signal->addFor("A.SEND", owner.get(), &Owner::onSignal);
                });
                signal->dispatch("A.SEND_ALL");
            }
            if (step == "removeSendWhileDispatching") {
                signal->add("remover", [&](const std::string&, Object*, const Data&) {
                    signal->remove("remover");
                    signal->removeOwner(owner.get());
                });
                signal->dispatch("B");
            }
            if (step == "watchLate") {
                signal->addFor("A.SEND_ALL", owner.get(), &Owner::onSignal);
                flag = &signal->watch("A.SEND");
            }
            seen += *flag ? '1' : '0';
            if (!*flag) {
                EXPECT_FALSE(signal->hears("A.SEND")) << step;
            }
        }
        EXPECT_EQ(seen, c.flags) << c.steps.front();
        // One flag per id: watching again gives the same.
        EXPECT_EQ(&signal->watch("A.SEND"), flag);
    }
}

TEST(SignalTest, DispatchCarriesTargetAndData) {
    auto signal = std::make_shared<Signal>();
    auto target = std::make_shared<Object>();
    Object* gotTarget = nullptr;
    int gotData = 0;
    signal->add("k", [&](const std::string&, Object* t, const Data& d) {
        gotTarget = t;
        gotData = dataCast<int>(d);
    });
    signal->dispatch("X.Y", target.get(), 7);
    EXPECT_EQ(gotTarget, target.get());
    EXPECT_EQ(gotData, 7);
}

// A listener that lets go of the target's last owner leaves it alive for the later listeners of that dispatch,
// also when listeners of other ids come before it.
TEST(SignalTest, TheTargetOutlivesTheDispatchThatHeardIt) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto target = std::make_shared<Object>();
    const std::weak_ptr<Object> watch = target;
    auto other = std::make_shared<Owner>(log, "other");
    signal->addFor("Other.ID", other.get(), &Owner::onSignal);
    signal->add("drop", [&](const std::string&, Object*, const Data&) { target.reset(); });
    signal->add("later", [&](const std::string&, Object* t, const Data&) {
        log.push_back(watch.expired() || t == nullptr ? "gone" : "alive");
    });
    signal->dispatch("X.Y", target.get());
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
    EXPECT_TRUE(watch.expired());
}

TEST(SignalTest, SnapshotDispatchWithChangesDuringIt) {
    // Each case: what the first listener does during the first dispatch, and who hears the two dispatches.
    const struct {
        const char* name;
        std::function<void(Signal&, std::vector<std::string>&)> action;
        std::vector<std::string> heard;
    } cases[] = {
        {"add", [](Signal& s, std::vector<std::string>& log) { s.add("new", logTo(log, "new")); },
         {"first:1", "second:1", "third:1", "first:2", "second:2", "third:2", "new:2"}},
        {"remove later one", [](Signal& s, std::vector<std::string>&) { s.remove("second"); },
         {"first:1", "third:1", "first:2", "third:2"}},
        {"remove itself", [](Signal& s, std::vector<std::string>&) { s.remove("first"); },
         {"first:1", "second:1", "third:1", "second:2", "third:2"}},
        {"remove all", [](Signal& s, std::vector<std::string>&) { s.removeAll(); }, {"first:1"}},
        {"replace itself", [](Signal& s, std::vector<std::string>& log) { s.add("first", logTo(log, "new first")); },
         {"first:1", "second:1", "third:1", "new first:2", "second:2", "third:2"}},
        {"replace later one", [](Signal& s, std::vector<std::string>& log) { s.add("third", logTo(log, "new third")); },
         {"first:1", "second:1", "new third:1", "first:2", "second:2", "new third:2"}},
        {"remove and add back later one",
         [](Signal& s, std::vector<std::string>& log) {
             s.remove("second");
             s.add("second", logTo(log, "second again"));
         },
         {"first:1", "third:1", "first:2", "third:2", "second again:2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        auto signal = std::make_shared<Signal>();
        bool done = false;
        signal->add("first", [&](const std::string& id, Object*, const Data&) {
            log.push_back("first:" + id);
            if (!done) {
                done = true;
                c.action(*signal, log);
            }
        });
        signal->add("second", logTo(log, "second"));
        signal->add("third", logTo(log, "third"));
        signal->dispatch("1");
        signal->dispatch("2");
        EXPECT_EQ(log, c.heard) << c.name;
    }
}

// The running function must outlive its own replacement, which would free what it captured.
TEST(SignalTest, AListenerThatReplacesItselfKeepsItsCapturesUntilItReturns) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    const std::string name(40, 'n');  // on the heap, so a freed capture shows under the sanitizers
    signal->add("self", [&log, &signal, name](const std::string& id, Object*, const Data&) {
        signal->add("self", logTo(log, "new"));
        log.push_back(name.substr(0, 2) + ":" + id);
    });
    signal->add("other", logTo(log, "other"));
    signal->dispatch("1");
    signal->dispatch("2");
    EXPECT_EQ(log, (std::vector<std::string>{"nn:1", "other:1", "new:2", "other:2"}));
}

TEST(SignalTest, SenderDestroyedDuringItsOwnDispatch) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    std::weak_ptr<Signal> weak = signal;
    signal->add("killer", [&](const std::string& id, Object*, const Data&) {
        log.push_back("killer:" + id);
        signal->removeAll();
        signal.reset();  // the last owner lets go inside the dispatch
    });
    signal->add("after", logTo(log, "after"));
    weak.lock()->dispatch("1");
    EXPECT_EQ(log, std::vector<std::string>{"killer:1"});
    EXPECT_TRUE(weak.expired());
}

TEST(SignalTest, PlainMemberSignalDestroyedDuringItsOwnDispatch) {
    // A signal that no shared_ptr keeps: its holder goes while the dispatch runs.
    struct Holder {
        Signal signal;
    };
    std::vector<std::string> log;
    auto holder = std::make_unique<Holder>();
    holder->signal.add("killer", [&](const std::string& id, Object*, const Data&) {
        log.push_back("killer:" + id);
        holder.reset();
        log.push_back("still running");
    });
    holder->signal.add("after", logTo(log, "after"));
    holder->signal.dispatch("1");
    EXPECT_EQ(log, (std::vector<std::string>{"killer:1", "still running"}));
}

TEST(SignalTest, ListenersOfAGoneOwnerAreSkipped) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    auto owner = std::make_shared<Owner>(log, "gone");
    auto stays = std::make_shared<Owner>(log, "stays");
    signal->add(owner.get(), &Owner::onSignal);
    signal->add(stays.get(), &Owner::onSignal);
    signal->add("dropper", [&](const std::string&, Object*, const Data&) { owner.reset(); });
    signal->add(stays.get(), "second", logTo(log, "stays2"));
    signal->dispatch("1");
    signal->dispatch("2");
    EXPECT_EQ(log, (std::vector<std::string>{"gone:1", "stays:1", "stays2:1", "stays:2", "stays2:2"}));
    EXPECT_EQ(signal->numListeners(), 3u);
    signal->removeOwner(stays.get());
    EXPECT_EQ(signal->numListeners(), 1u);
}

TEST(SignalTest, NestedDispatchReachesListenersRegisteredWhenItBegan) {
    std::vector<std::string> log;
    auto signal = std::make_shared<Signal>();
    signal->add("a", [&](const std::string& id, Object*, const Data&) {
        log.push_back("a:" + id);
        if (id == "outer") {
            signal->add("late", logTo(log, "late"));
            signal->dispatch("inner");
        }
    });
    signal->add("b", logTo(log, "b"));
    signal->dispatch("outer");
    EXPECT_EQ(log, (std::vector<std::string>{"a:outer", "a:inner", "b:inner", "late:inner", "b:outer"}));
}

}  // namespace
}  // namespace vesk::platform
