#include "bot/BotRandom.hpp"

#include <gtest/gtest.h>

#include "BotTestSupport.hpp"

namespace vesk::bot {
namespace {

// A draw in [i/n, (i+1)/n) must pick candidate i: every candidate gets the same share of the source.
TEST(BotRandomTest, EachCandidateOwnsAnEqualSliceOfTheDraws) {
    for (std::size_t count = 2; count <= 10; ++count) {
        for (std::size_t i = 0; i < count; ++i) {
            const double low = static_cast<double>(i) / static_cast<double>(count);
            const double high = static_cast<double>(i + 1) / static_cast<double>(count);
            // Just inside the upper edge; the last ulp is lost to rounding in draw * count.
            testing::ScriptedDraws draws({low, high - 1e-12});
            EXPECT_EQ(BotRandom::index(count), i) << "low edge, count " << count;
            EXPECT_EQ(BotRandom::index(count), i) << "high edge, count " << count;
        }
    }
}

TEST(BotRandomTest, ALoneCandidateTakesNoDraw) {
    testing::ScriptedDraws draws({0.99});
    EXPECT_EQ(BotRandom::pick(std::vector<int>{7}), 7);
    EXPECT_EQ(BotRandom::pick(std::vector<int>{}), 0);
    EXPECT_EQ(draws.taken(), 0u);
}

}  // namespace
}  // namespace vesk::bot
