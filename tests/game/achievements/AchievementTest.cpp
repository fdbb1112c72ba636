/*
 * Checks the plain record behind an achievement: its kind is derived from the step count, and its
 * actions, roles, statuses, game types, keys and properties start empty and are looked up by exact
 * string.
 */
#include "game/achievements/Achievement.hpp"

#include <gtest/gtest.h>

#include "game/achievements/AchievementType.hpp"

namespace vesk::game {
namespace {

TEST(AchievementTest, KindFollowsTheStepCount) {
    struct Row {
        std::uint32_t steps;
        const std::string& kind;
    };
    // The limit lies between 1 and 2: zero or one step is SOLID, two or more are MULTI_STEP.
    for (const Row& r : {Row{0, AchievementType::SOLID}, Row{1, AchievementType::SOLID},
                         Row{2, AchievementType::MULTI_STEP}, Row{40, AchievementType::MULTI_STEP}}) {
        Achievement a(r.steps);
        EXPECT_EQ(a.type(), r.kind) << r.steps;
        EXPECT_EQ(a.steps(), r.steps);
        EXPECT_TRUE(a.isTypeOf(r.kind));
        EXPECT_FALSE(a.isTypeOf(r.kind == AchievementType::SOLID ? AchievementType::MULTI_STEP : AchievementType::SOLID));
    }
    EXPECT_EQ(Achievement().type(), AchievementType::SOLID);
}

TEST(AchievementTest, ANewRecordHoldsNothing) {
    Achievement a;
    EXPECT_FALSE(a.hasAction("win"));
    EXPECT_FALSE(a.hasStatus("x"));
    EXPECT_FALSE(a.hasRole("lielais"));
    EXPECT_FALSE(a.hasGameType("vesk"));
    EXPECT_FALSE(a.hasProperty("p"));
    // A missing key or property reads as nullopt, which stays distinct from a stored empty string.
    EXPECT_EQ(a.getKey("k"), std::nullopt);
    EXPECT_EQ(a.getProperty("p"), std::nullopt);
}

TEST(AchievementTest, KeysAreUniquePropertiesAreNot) {
    Achievement a;
    a.addKey("k", "first");
    a.addKey("k", "second");
    // A repeated key overwrites, so the last value wins. A repeated property does not replace the
    // earlier one, and reading it returns the first, "one".
    EXPECT_EQ(a.getKey("k"), "second");
    a.addProperty("p", "one");
    a.addProperty("p", "two");
    EXPECT_TRUE(a.hasProperty("p"));
    EXPECT_EQ(a.getProperty("p"), "one");
    a.addAction("win");
    a.addAction("win");
    EXPECT_TRUE(a.hasAction("win"));
    EXPECT_FALSE(a.hasAction("Win"));
    a.addRole("lielais");
    a.addStatus("ended");
    a.addGameType("vesk");
    EXPECT_TRUE(a.hasRole("lielais"));
    EXPECT_TRUE(a.hasStatus("ended"));
    EXPECT_TRUE(a.hasGameType("vesk"));
}

}  // namespace
}  // namespace vesk::game
