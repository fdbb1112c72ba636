/*
 * Follows commands through start, end, failure, restart, stop and destruction, both alone and as
 * parts of a sequence. ManualCommand holds a run open until the test ends it, ExecuteMethodCommand
 * ends inside its own start, and WaitCommand ends when the fixture's clock is moved on by hand, so
 * no test waits in real time. Reports are gathered through listeners on each command's dispatcher.
 * Several tests turn on ownership: what keeps a running command alive, and what happens when a
 * listener destroys it in the middle of its own report.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationFixture.hpp"
#include "foundation/chaining/AbstractCommand.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/chaining/WaitCommand.hpp"

namespace vesk::foundation {
namespace {

using testing::ClockTest;
using testing::Recorder;

// A command that ends only when the test says so.
class ManualCommand : public AbstractCommand {
public:
    using AbstractCommand::AbstractCommand;
    void finish() { complete(); }
    void fail() { error(); }
    int executed = 0;
    int stops = 0;
    // Counts the call and still passes it on, so the command really stops and the count doesn't
    // change its behaviour.
    void stop() override {
        ++stops;
        AbstractCommand::stop();
    }

protected:
    // Leaves the command running; without a later finish() or fail() it never reports an end.
    void execute() override { ++executed; }
};

class CommandTest : public ClockTest {};

TEST_F(CommandTest, StartReportsStartedOnceAndIgnoresARunningCommand) {
    auto c = std::make_shared<ManualCommand>("c");
    Recorder r;
    r.listen(c->dispatcher());
    c->start();
    // The second call comes while the command is running and must neither report nor execute
    // again.
    c->start();
    EXPECT_EQ(r.ids(), std::vector<std::string>{CommandEvent::STARTED});
    EXPECT_EQ(c->executed, 1);
    EXPECT_EQ(r.entries[0].target, c.get());
    EXPECT_FALSE(r.entries[0].data.has_value());
    c->finish();
    EXPECT_FALSE(c->running());
    c->start();  // a finished command runs again
    EXPECT_EQ(c->executed, 2);
}

TEST_F(CommandTest, AutoDestroyDestroysAfterFinishedAndAfterFailed) {
    for (bool fail : {false, true}) {
        auto c = std::make_shared<ManualCommand>("c");
        c->setAutoDestroy(true);
        Recorder r;
        r.listen(c->dispatcher());
        c->start();
        fail ? c->fail() : c->finish();
        // The end is reported before the command is destroyed, so listeners still hear it. The
        // recorder's entries outlive the command and can be read here.
        EXPECT_EQ(r.ids().back(), fail ? CommandEvent::FAILED : CommandEvent::FINISHED);
        EXPECT_TRUE(c->isDestroyed());
        EXPECT_EQ(c->commandId(), "");
        // Destruction clears the id and drops the dispatcher, so code that holds a destroyed
        // command must expect null here.
        EXPECT_EQ(c->dispatcher(), nullptr);
    }
}

TEST_F(CommandTest, ListenerThatDestroysTheAutoDestroyCommandOnFinished) {
    auto c = std::make_shared<ManualCommand>("c");
    c->setAutoDestroy(true);
    std::weak_ptr<ManualCommand> weak = c;
    int finished = 0;
    c->dispatcher()->add("l", [&](const std::string& id, platform::Object* target, const platform::Data&) {
        if (id != CommandEvent::FINISHED) return;
        ++finished;
        // This comes ahead of the command's own auto-destroy, which then finds the work already
        // done and must cope with that.
        as<ICommand>(target)->destroy();
        c.reset();  // and the last owner lets go, inside the dispatch
    });
    auto keep = c;
    keep->start();
    keep.reset();
    // `keep` is gone, so `c` is the last named owner, and the listener empties it during this
    // call. The temporary from lock() lives to the end of the statement and keeps the object valid
    // until finish() returns.
    weak.lock()->finish();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CommandTest, StartedAndForgottenCommandStillRunsToItsEnd) {
    int calls = 0;
    std::weak_ptr<SequenceCommand> weak;
    {
        auto seq = std::make_shared<SequenceCommand>(
            "send_message", AbstractListCommand::CommandList{std::make_shared<WaitCommand>("w", 1),
                                                             std::make_shared<ExecuteMethodCommand>("m", [&] { ++calls; })});
        seq->setAutoDestroy(true);
        weak = seq;
        seq->start();
    }
    // The only outside pointer went with the block, so the running sequence must be kept alive
    // from within until it ends.
    EXPECT_FALSE(weak.expired());
    clock().advance(300);
    EXPECT_EQ(calls, 1);
    // Once the run is over nothing may hold the sequence any longer, or each command started and
    // forgotten would leak.
    EXPECT_TRUE(weak.expired());
}

TEST_F(CommandTest, DestroyTwiceAndAddPropertyBag) {
    auto c = std::make_shared<ManualCommand>("c");
    // The property bag doesn't exist until the first addProperty(), so data() has to be checked
    // for null. Destroying the command takes the bag away again.
    EXPECT_EQ(c->data(), nullptr);
    c->addProperty("container", 5).addProperty("other", std::string("x"));
    ASSERT_NE(c->data(), nullptr);
    EXPECT_EQ(*c->data()->get<int>("container"), 5);
    // An id that was never set gives an empty value, not an error.
    EXPECT_FALSE(c->data()->getPropertyByID("never").has_value());
    c->data()->removePropertyByID("other");
    EXPECT_EQ(c->data()->size(), 1u);
    c->destroy();
    c->destroy();
    EXPECT_EQ(c->data(), nullptr);
    c->start();  // inert
    EXPECT_EQ(c->executed, 0);
}

TEST_F(CommandTest, ExecuteMethodCommandPassesParamsAndFinishesInsideStart) {
    std::vector<std::any> got;
    // Each parameter is stored as std::any, and any_cast needs the exact type. The text is
    // therefore wrapped in std::string: a bare "a" would be stored as const char* and the cast
    // below would throw.
    auto c = std::make_shared<ExecuteMethodCommand>(
        "m", [&](const ExecuteMethodCommand::Params& p) { got = p; }, ExecuteMethodCommand::Params{1, std::string("a")});
    Recorder r;
    r.listen(c->dispatcher());
    c->start();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(got[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(got[1]), "a");
    EXPECT_EQ(r.ids(), (std::vector<std::string>{CommandEvent::STARTED, CommandEvent::FINISHED}));
}

TEST_F(CommandTest, EmptySequenceFinishesInsideStart) {
    auto seq = std::make_shared<SequenceCommand>("s");
    Recorder r;
    r.listen(seq->dispatcher());
    // With no sub-command whose end could move it on, the sequence has to finish by itself.
    seq->start();
    EXPECT_EQ(r.ids(), (std::vector<std::string>{CommandEvent::STARTED, CommandEvent::FINISHED}));
}

TEST_F(CommandTest, SequenceOfCallsWithAnAbsentEntryRunsInOrderInsideStart) {
    std::vector<int> calls;
    auto seq = std::make_shared<SequenceCommand>(
        "s", AbstractListCommand::CommandList{std::make_shared<ExecuteMethodCommand>("a", [&] { calls.push_back(1); }),
                                              nullptr,
                                              std::make_shared<ExecuteMethodCommand>("b", [&] { calls.push_back(2); })});
    // The null entry is left out of the list, so three entries count as two commands.
    EXPECT_EQ(seq->totalCommands(), 2);
    Recorder r;
    r.listen(seq->dispatcher());
    seq->start();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 1);
}

TEST_F(CommandTest, SequenceWithAFailingStepFailsOnceAndRestartsFromTheFirst) {
    auto first = std::make_shared<ManualCommand>("1");
    auto second = std::make_shared<ManualCommand>("2");
    auto third = std::make_shared<ManualCommand>("3");
    auto seq = std::make_shared<SequenceCommand>("s", AbstractListCommand::CommandList{first, second, third});
    Recorder r;
    r.listen(seq->dispatcher());
    seq->start();
    first->finish();
    second->fail();
    EXPECT_EQ(r.count(CommandEvent::FAILED), 1);
    // The sequence reports the failure as its own: the target is the sequence, not the sub-command
    // that failed.
    EXPECT_EQ(r.entries.back().target, seq.get());
    EXPECT_EQ(third->executed, 0);
    EXPECT_FALSE(seq->running());
    EXPECT_FALSE(second->running());

    // Unlike a boot, which goes on from its failed step, a sequence starts over, so `first` runs a
    // second time. The counts at the end show that the repeated run adds one FINISHED and no
    // further FAILED.
    seq->start();
    EXPECT_EQ(first->executed, 2);
    first->finish();
    second->finish();
    third->finish();
    EXPECT_EQ(r.count(CommandEvent::FINISHED), 1);
    EXPECT_EQ(r.count(CommandEvent::FAILED), 1);
}

TEST_F(CommandTest, FinishedSubCommandLosesEveryListener) {
    auto sub = std::make_shared<ManualCommand>("sub");
    auto seq = std::make_shared<SequenceCommand>("s", AbstractListCommand::CommandList{sub});
    int heard = 0;
    sub->dispatcher()->add("other", [&](const std::string&, platform::Object*, const platform::Data&) { ++heard; });
    seq->start();
    // The listener has already heard the sub-command start, so the end is counted from this
    // baseline.
    const int beforeEnd = heard;
    sub->finish();
    EXPECT_EQ(heard, beforeEnd + 1);  // hears the end once
    // The sequence removes every listener of a finished sub-command, not just its own. Anyone who
    // wants to hear a second run must add a listener again.
    EXPECT_EQ(sub->dispatcher()->numListeners(), 0u);
}

TEST_F(CommandTest, AutoDestroySequenceDestroysItsSubCommands) {
    auto a = std::make_shared<ManualCommand>("a");
    auto b = std::make_shared<ManualCommand>("b");
    auto seq = std::make_shared<SequenceCommand>("s", AbstractListCommand::CommandList{a, b});
    seq->setAutoDestroy(true);
    seq->start();
    a->finish();
    b->finish();
    EXPECT_TRUE(seq->isDestroyed());
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(b->isDestroyed());
    // The list is emptied as well, so the sequence no longer holds its destroyed sub-commands.
    EXPECT_TRUE(seq->commands().empty());
}

TEST_F(CommandTest, DestroyingASequenceCancelsItsWait) {
    int calls = 0;
    auto seq = std::make_shared<SequenceCommand>(
        "resume", AbstractListCommand::CommandList{std::make_shared<WaitCommand>("w", 4),
                                                   std::make_shared<ExecuteMethodCommand>("m", [&] { ++calls; })});
    seq->start();
    clock().advance(300);
    // The wait is still open here. Destroying the sequence must also take the wait's entry off the
    // clock, which the pending count of 0 shows; otherwise it would fire into a destroyed command.
    seq->destroy();
    clock().advance(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock().pendingCount(), 0u);
}

TEST_F(CommandTest, ListenerDestroysTheSequenceInsideItsOwnFinished) {
    auto sub = std::make_shared<ManualCommand>("sub");
    auto seq = std::make_shared<SequenceCommand>("s", AbstractListCommand::CommandList{sub});
    int finished = 0;
    seq->dispatcher()->add("l", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != CommandEvent::FINISHED) return;
        ++finished;
        // No auto-destroy is set, so this call alone takes the sub-command down with the sequence.
        // It runs inside sub->finish(), and the test's own pointer keeps `sub` valid until that
        // returns.
        seq->destroy();
        seq.reset();
    });
    seq->start();
    sub->finish();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(sub->isDestroyed());
}

TEST_F(CommandTest, StopPassesOnAndAStoppedSequenceRestartsFromTheFirst) {
    auto a = std::make_shared<ManualCommand>("a");
    auto b = std::make_shared<ManualCommand>("b");
    auto seq = std::make_shared<SequenceCommand>("s", AbstractListCommand::CommandList{a, b});
    seq->start();
    a->finish();
    seq->stop();
    // stop() reaches every sub-command, even "a", which had already finished, and not just the one
    // now running.
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(b->stops, 1);
    b->finish();  // a stale end of an interrupted run does not move the sequence on
    seq->start();
    // A restart goes back to the first command, although "a" had finished before the stop.
    EXPECT_EQ(a->executed, 2);
}

}  // namespace
}  // namespace vesk::foundation
