/*
 * Runs a boot, an ordered list of named steps that can each hold a command, through starting,
 * pausing, failing, reordering and destruction. The fixture gives each test its own boot with a
 * BootLog already listening, so the reports can be compared in order as short texts. Steps made by
 * call() end inside their own start, which lets a whole run pass within one start(). StepCommand
 * instead stays open until the test calls finish() or fail(), so the state between two steps can
 * be looked at.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationFixture.hpp"
#include "foundation/chaining/AbstractBoot.hpp"
#include "foundation/chaining/AbstractCommand.hpp"
#include "foundation/chaining/BootEvent.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"

namespace vesk::foundation {
namespace {

using testing::ClockTest;

// A command that ends when the test says so.
class StepCommand : public AbstractCommand {
public:
    using AbstractCommand::AbstractCommand;
    void finish() { complete(); }
    void fail() { error(); }
    int executed = 0;

protected:
    // Returns without completing, so the command stays running and the boot waits on this step.
    void execute() override { ++executed; }
};

// Records the boot's reports as "event:step".
struct BootLog {
    std::vector<std::string> lines;
    // The listener keeps a bare pointer to this log, so the log must still exist whenever the boot
    // reports.
    void listen(const std::shared_ptr<AbstractBoot>& boot) {
        boot->dispatcher()->add("log", [this](const std::string& id, platform::Object*, const platform::Data& data) {
            auto step = dataCast<std::string>(&data);
            // Drops all up to the first dot, so "X.COMPLETE" is logged as "COMPLETE". In an id
            // without a dot find() gives npos, and npos + 1 wraps to 0, which keeps the whole id.
            // Reports whose data holds no text get no ":step" part.
            lines.push_back(id.substr(id.find('.') + 1) + (step ? ":" + *step : ""));
        });
    }
};

class BootTest : public ClockTest {
protected:
    // Made when the fixture is constructed, which is before ClockTest::SetUp() runs.
    std::shared_ptr<AbstractBoot> boot = std::make_shared<AbstractBoot>();
    BootLog log;
    void SetUp() override {
        ClockTest::SetUp();
        log.listen(boot);
    }
    std::shared_ptr<ExecuteMethodCommand> call(std::vector<std::string>& ran, const std::string& id) {
        // The id is copied, since the caller's string may be a temporary. The vector is held by
        // reference and must outlive every run of the command.
        return std::make_shared<ExecuteMethodCommand>(id, [&ran, id] { ran.push_back(id); });
    }
};

TEST_F(BootTest, EmptyBootCompletesOnceAtStart) {
    boot->start();
    EXPECT_EQ(log.lines, std::vector<std::string>{"COMPLETE"});
    EXPECT_FALSE(boot->running());
}

TEST_F(BootTest, ThreeCallStepsRunInsideStart) {
    std::vector<std::string> ran;
    // The step has to be added before its command is set, because setStep() ignores an id it
    // doesn't know.
    for (const char* id : {"a", "b", "c"}) boot->addStepAtEnd(id).setStep(id, call(ran, id));
    boot->start();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"STEP_COMPLETE:a", "STEP_COMPLETE:b", "STEP_COMPLETE:c", "COMPLETE"}));
    EXPECT_FALSE(boot->running());
}

TEST_F(BootTest, AddStepAtEndMovesAnExistingStepWithItsCommand) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("a").addStepAtEnd("b");
    boot->setStep("a", call(ran, "a"));
    // Adding an id that is already there moves the step to the end. The length stays 2 and the
    // command set earlier goes along with it.
    boot->addStepAtEnd("a");
    EXPECT_EQ(boot->length(), 2u);
    boot->setStep("b", call(ran, "b"));
    boot->setCurrentStep("b");  // the run's position stays on the first step added unless moved
    boot->start();
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
}

TEST_F(BootTest, SetStepRulesUnknownIdAndReplacement) {
    auto orphan = std::make_shared<StepCommand>("x");
    // For an unknown id the command is neither kept nor destroyed, so it remains the caller's to
    // clean up.
    boot->setStep("none", orphan);
    EXPECT_EQ(boot->length(), 0u);
    EXPECT_FALSE(orphan->isDestroyed());

    auto old = std::make_shared<StepCommand>("old");
    auto fresh = std::make_shared<StepCommand>("new");
    boot->addStepAtEnd("s").setStep("s", old).setStep("s", fresh);
    // Replacing a step's command destroys the old one at once, so it must not be in use elsewhere.
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_EQ(boot->getCommandByID("s"), fresh);
}

TEST_F(BootTest, FailingStepStopsTheRunAndStartRunsItAgain) {
    auto a = std::make_shared<StepCommand>("a");
    auto b = std::make_shared<StepCommand>("b");
    auto c = std::make_shared<StepCommand>("c");
    boot->addStepAtEnd("a").addStepAtEnd("b").addStepAtEnd("c");
    boot->setStep("a", a).setStep("b", b).setStep("c", c);
    boot->start();
    a->finish();
    b->fail();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"STEP_COMPLETE:a", "FAILED:b"}));
    EXPECT_FALSE(boot->running());
    EXPECT_EQ(c->executed, 0);
    // The position stayed on the failed step, so this start goes straight to "b" and doesn't
    // repeat "a": b has run twice before anything else is finished.
    boot->start();
    EXPECT_EQ(b->executed, 2);
    b->finish();
    c->finish();
    EXPECT_EQ(log.lines.back(), "COMPLETE");
}

TEST_F(BootTest, StepWithoutCommandIsPassedOver) {
    std::vector<std::string> ran;
    // One empty step sits in the middle and one at the end, because the run must get past both:
    // the first has to lead on to "c", the last to COMPLETE. Each still reports STEP_COMPLETE.
    boot->addStepAtEnd("a").addStepAtEnd("empty").addStepAtEnd("c").addStepAtEnd("last");
    boot->setStep("a", call(ran, "a")).setStep("c", call(ran, "c"));
    boot->start();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"STEP_COMPLETE:a", "STEP_COMPLETE:empty", "STEP_COMPLETE:c",
                                                   "STEP_COMPLETE:last", "COMPLETE"}));
}

TEST_F(BootTest, PauseAfterAndPauseBefore) {
    auto a = std::make_shared<StepCommand>("a");
    auto b = std::make_shared<StepCommand>("b");
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", a).setStep("b", b);
    boot->addPauseBefore("a").addPauseAfter("a");
    boot->start();
    EXPECT_EQ(a->executed, 0);
    // A paused boot still counts as running; paused() is what tells the two apart.
    EXPECT_TRUE(boot->running());
    boot->resume();
    EXPECT_EQ(a->executed, 1);
    a->finish();
    EXPECT_TRUE(boot->running());
    EXPECT_TRUE(boot->paused());
    EXPECT_EQ(b->executed, 0);
    // The position moves on before the pause takes hold, so resume() runs "b" and doesn't repeat
    // "a".
    EXPECT_EQ(boot->currentStep(), "b");
    boot->resume();
    EXPECT_EQ(b->executed, 1);
}

TEST_F(BootTest, StepFactoryCommandRunsInsteadAlsoForTheFirstStep) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("a").setStep("a", call(ran, "own"));
    // The factory is asked by step id, and its command takes precedence over the one set on the
    // step, so "own" is not run.
    boot->setStepFactory([&](const std::string& id) -> std::shared_ptr<ICommand> { return call(ran, "made_" + id); });
    boot->start();
    EXPECT_EQ(ran, std::vector<std::string>{"made_a"});
}

TEST_F(BootTest, DestroyAfterCompleteDestroysEveryCommand) {
    auto a = std::make_shared<StepCommand>("a");
    auto b = std::make_shared<StepCommand>("b");
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", a).setStep("b", b);
    boot->start();
    a->finish();
    b->finish();
    // Without auto-destroy the finished commands stay with the boot until this call. Afterwards
    // the boot is inert: a second destroy(), a start() or a new step has no effect.
    boot->destroy();
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_EQ(boot->currentStep(), "");
    boot->destroy();
    boot->start();  // inert
    boot->addStepAtEnd("x");
    EXPECT_EQ(boot->length(), 0u);
}

TEST_F(BootTest, BootDestroyedFromInsideItsOwnCompleteListener) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", call(ran, "a")).setStep("b", call(ran, "b"));
    std::weak_ptr<AbstractBoot> weak = boot;
    int completes = 0;
    boot->dispatcher()->add("owner", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != BootEvent::COMPLETE) return;
        ++completes;
        boot->destroy();
        boot.reset();  // the owner lets go, as the root view does
    });
    // A second owner is needed because the listener empties `boot` while start() is still on the
    // stack. Once `keep` goes as well, the expired weak pointer proves that neither the run nor
    // the listener holds the boot.
    auto keep = boot;
    keep->start();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(keep->isDestroyed());
    keep.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BootTest, BootDestroyedFromAStepCompleteListenerRunsNothingFurther) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", call(ran, "a")).setStep("b", call(ran, "b"));
    boot->dispatcher()->add("owner", [&](const std::string& id, platform::Object*, const platform::Data&) {
        // The report of "a" comes before "b" is started, so the boot has to notice its own
        // destruction when the dispatch returns.
        if (id == BootEvent::STEP_COMPLETE) boot->destroy();
    });
    boot->start();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(BootTest, CurrentStepWriteWithUnknownIdChangesNothing) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", call(ran, "a")).setStep("b", call(ran, "b"));
    boot->setCurrentStep("nope");
    boot->start();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    ran.clear();
    auto again = std::make_shared<AbstractBoot>();
    again->addStepAtEnd("a").addStepAtEnd("b").setStep("a", call(ran, "a")).setStep("b", call(ran, "b"));
    // Starting from "b" leaves out the steps before it; they are not caught up later.
    again->setCurrentStep("b");
    again->start();
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

TEST_F(BootTest, AutoDestroyRemovesFinishedStepsAndDestroysTheBoot) {
    auto a = std::make_shared<StepCommand>("a");
    auto b = std::make_shared<StepCommand>("b");
    boot->addStepAtEnd("a").addStepAtEnd("b").setStep("a", a).setStep("b", b);
    boot->setAutoDestroy(true);
    boot->start();
    a->finish();
    EXPECT_TRUE(a->isDestroyed());
    // With auto-destroy each step leaves the list as soon as it ends, so the length falls from 2
    // to 1 in mid-run. The boot itself goes only after COMPLETE has been reported.
    EXPECT_EQ(boot->length(), 1u);
    b->finish();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"STEP_COMPLETE:a", "STEP_COMPLETE:b", "COMPLETE"}));
    EXPECT_TRUE(boot->isDestroyed());
    EXPECT_TRUE(b->isDestroyed());
}

TEST_F(BootTest, StepInsertionRules) {
    std::vector<std::string> ran;
    boot->addStepAtEnd("b");
    // The list grows from b to a, b and then a, b, c. An unknown neighbour adds nothing, so "z" is
    // dropped, and placing "b" after itself changes nothing.
    boot->addStepBefore("b", "a").addStepAfter("b", "c").addStepAfter("missing", "z").addStepAfter("b", "b");
    EXPECT_EQ(boot->length(), 3u);
    boot->addStepAtBegining("c");  // moved, not doubled
    for (const char* id : {"a", "b", "c"}) boot->setStep(id, call(ran, id));
    // The position is still on "b", the first step added, which is now last. Without this line the
    // run would leave out "c" and "a".
    boot->setCurrentStep("c");
    boot->start();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "a", "b"}));
}

}  // namespace
}  // namespace vesk::foundation
