// The quick seat compare must agree with the engine's own on every pair it may meet.

#include "bot/SeatText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/domain/PlayerPositions.hpp"

namespace vesk::bot {
namespace {

using game::PlayerPositions;

TEST(SeatTextTest, AgreesWithTheEngineOnOneCopiesCopiesAndOtherTexts) {
    // The one copies, copies of them, and texts that share a length and a last letter with a seat id.
    const std::vector<std::string> copies = {PlayerPositions::FIRST, PlayerPositions::SECOND, PlayerPositions::THIRD};
    const std::vector<std::string> others = {"", "PlayerPositions.FIRsT", "PlayerPositionsXTHIRD", "D", "T"};
    std::vector<const std::string*> texts = {&PlayerPositions::FIRST, &PlayerPositions::SECOND,
                                             &PlayerPositions::THIRD, &PlayerPositions::NONE};
    for (const auto& text : copies) texts.push_back(&text);
    for (const auto& text : others) texts.push_back(&text);
    for (const std::string* a : texts) {
        for (const std::string* b : texts) {
            EXPECT_EQ(sameSeatText(*a, *b), PlayerPositions::same(*a, *b)) << '"' << *a << "\" and \"" << *b << '"';
            EXPECT_EQ(sameSeatText(*a, *b), *a == *b);
        }
    }
}

}  // namespace
}  // namespace vesk::bot
