#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/HeldFunction.hpp"

namespace vesk::platform {
namespace {

using Call = std::function<void(const std::string&)>;

// A function that replaces itself, or drops itself, from inside its call still reads its own captures until it
// returns (a freed one would be caught by the sanitizers), and the next call runs what was set.
TEST(HeldFunctionTest, AFunctionReplacedOrDroppedDuringItsCallFinishesAndTheNextCallRunsTheNewOne) {
    HeldFunction<Call> held;
    std::vector<std::string> log;
    auto tag = std::make_shared<std::string>("first");
    held.set([&held, &log, tag](const std::string& what) {
        held.set([&log](const std::string& next) { log.push_back("second:" + next); });
        log.push_back(*tag + ":" + what);  // after its own replacement
    });
    tag.reset();
    held("a");
    held("b");
    held.set([&held, &log](const std::string& what) {
        held.reset();
        held("inner");  // nothing is held now
        log.push_back("third:" + what);
    });
    held("c");
    held("d");
    EXPECT_FALSE(held);
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "second:b", "third:c"}));
}

// A call inside a call keeps the outer function alive too: it is freed once the outermost call returns.
TEST(HeldFunctionTest, ANestedCallKeepsEveryReplacedFunctionUntilTheOutermostReturns) {
    HeldFunction<Call> held;
    std::vector<std::string> log;
    auto outerLife = std::make_shared<int>(1);
    std::weak_ptr<int> watch = outerLife;
    held.set([&held, &log, &watch, life = std::move(outerLife)](const std::string& what) {
        if (what != "outer") return;
        held.set([&held, &log](const std::string& inner) {
            held.set({});
            log.push_back("inner:" + inner);
        });
        held("nested");
        log.push_back(std::string("outer alive: ") + (watch.expired() ? "no" : "yes") + ", " + std::to_string(*life));
    });
    held("outer");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"inner:nested", "outer alive: yes, 1"}));
}

}  // namespace
}  // namespace vesk::platform
