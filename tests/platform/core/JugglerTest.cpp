/*
 * Runs tweens on a Juggler whose time comes from a hand-driven Clock, and reads the results from a
 * map of named values. A tween is built on a target, given a property and an end value, and starts
 * to count once it is added. Each advance of the clock moves the tweens on, so values, completions
 * and what the juggler still holds can be checked at exact times.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::platform {
namespace {

// A tween target with free numeric properties.
class Props : public TweenTarget {
public:
    std::map<std::string, double> values;
    std::optional<double> tweenProperty(const std::string& name) const override {
        auto it = values.find(name);
        // An absent name gives no value instead of 0, so a missing property can be told apart from
        // one that is zero.
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool setTweenProperty(const std::string& name, double value) override {
        // Accepts every name and creates the entry if needed.
        values[name] = value;
        return true;
    }
};

class JugglerTest : public ::testing::Test {
protected:
    Clock clock;
    // Built on `clock`, so it has to be declared after it: members are constructed in this order
    // and destroyed in reverse.
    Juggler juggler{clock};
    std::shared_ptr<Props> target = std::make_shared<Props>();

    std::shared_ptr<Tween> tween(double seconds, const std::string& transition, double to) {
        auto t = std::make_shared<Tween>(target, seconds, transition);
        t->animate("x", to);
        return t;
    }
};

// At half time cubic easeIn gives 0.5^3 = 0.125 and easeOut 1 - 0.5^3 = 0.875, so 12.5 and 87.5 on
// the way to 100. An unknown name moves like linear.
TEST_F(JugglerTest, TransitionsAtHalfway) {
    const struct {
        const char* name;
        double half;
    } cases[] = {  // cubic curves
        {"linear", 50}, {"easeInOut", 50}, {"easeOut", 87.5}, {"easeIn", 12.5}, {"unknown", 50}};
    for (const auto& c : cases) {
        target->values["x"] = 0;
        auto t = tween(1.0, c.name, 100);
        juggler.add(t);
        clock.advance(500);
        EXPECT_NEAR(target->values["x"], c.half, 1e-6) << c.name;
        clock.advance(500);
        EXPECT_EQ(target->values["x"], 100) << c.name;
        // A finished tween leaves the juggler by itself, so the next case starts with an empty
        // one.
        EXPECT_EQ(juggler.size(), 0u);
    }
    EXPECT_EQ(Transitions::get("easeInOut")(0.25), Transitions::get("easeInOut")(0.25));
    EXPECT_LT(Transitions::get("easeInOut")(0.25), 0.25);
}

// The delay ends at 500, where x is 40. Halfway through the following second, at 1000, x is 40 +
// 60 / 2 = 70; starting from the old 0 would have given 50. The end comes at 1500.
TEST_F(JugglerTest, DelayStartsFromTheValueAtTheEndOfTheDelay) {
    target->values["x"] = 0;
    auto t = tween(1.0, "linear", 100);
    t->setDelay(0.5);
    int completions = 0;
    t->setOnComplete([&] { ++completions; });
    juggler.add(t);
    clock.advance(250);
    target->values["x"] = 40;  // moved by someone else during the delay
    clock.advance(250);
    clock.advance(500);
    EXPECT_NEAR(target->values["x"], 70, 1e-6);
    EXPECT_EQ(clock.nextEventTime(), 1500);
    clock.runNext();
    EXPECT_EQ(target->values["x"], 100);
    EXPECT_EQ(completions, 1);
    clock.advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(JugglerTest, RemoveOnePurgeByTargetAndPurgeAll) {
    auto other = std::make_shared<Props>();
    int completions = 0;
    auto a = tween(1.0, "linear", 100);
    auto b = tween(1.0, "linear", 100);
    auto c = std::make_shared<Tween>(other, 1.0);
    c->animate("y", 10);
    for (auto& t : {a, b, c}) t->setOnComplete([&] { ++completions; });
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    juggler.add(a);  // held once
    EXPECT_EQ(juggler.size(), 3u);
    juggler.remove(a.get());
    // `b` still animates the same target after `a` is gone, so removing one tween must not touch
    // the others.
    EXPECT_TRUE(juggler.containsTweens(target.get()));
    juggler.removeTweens(target.get());
    EXPECT_FALSE(juggler.containsTweens(target.get()));
    EXPECT_TRUE(juggler.containsTweens(other.get()));
    juggler.purge();
    clock.advance(2000);
    // Tweens that are removed or purged do not count as completed.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(clock.animating());
}

TEST_F(JugglerTest, CompletionCallbackMayPurgeAndAddTweens) {
    auto a = tween(0.1, "linear", 10);
    auto b = tween(0.1, "linear", 20);
    auto next = tween(0.1, "linear", 30);
    int bDone = 0;
    // Both tweens end at 100 and `a` was added first. Its callback purges `b` before `b`
    // completes, so `bDone` stays 0, and `next` then runs from 100 to 200.
    a->setOnComplete([&] {
        juggler.purge();
        juggler.add(next);
    });
    b->setOnComplete([&] { ++bDone; });
    juggler.add(a);
    juggler.add(b);
    clock.advance(100);
    EXPECT_EQ(bDone, 0);
    clock.advance(100);
    EXPECT_EQ(target->values["x"], 30);
}

TEST_F(JugglerTest, TweenOfAGoneTargetIsDroppedSilently) {
    int completions = 0;
    auto t = tween(1.0, "linear", 10);
    t->setOnComplete([&] { ++completions; });
    juggler.add(t);
    // The test gives up its own reference here. A tween that kept its target alive would go on and
    // complete.
    target.reset();
    clock.advance(2000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

}  // namespace
}  // namespace vesk::platform
