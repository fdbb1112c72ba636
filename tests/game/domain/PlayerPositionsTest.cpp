// Seats compared by address and by their text's end must agree with a plain text compare on every pair they may meet.

#include "game/domain/PlayerPositions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk::game {
namespace {

TEST(PlayerPositionsTest, SameAgreesWithTheTextOnOneCopiesCopiesAndOtherTexts) {
    // The one copies, copies of them, and texts that share a length and a last letter with a seat id.
    const std::vector<std::string> copies = {PlayerPositions::FIRST, PlayerPositions::SECOND, PlayerPositions::THIRD};
    const std::vector<std::string> others = {"", "PlayerPositions.FIRsT", "PlayerPositionsXTHIRD", "D", "T"};
    std::vector<const std::string*> texts = {&PlayerPositions::FIRST, &PlayerPositions::SECOND,
                                             &PlayerPositions::THIRD, &PlayerPositions::NONE};
    for (const auto& text : copies) texts.push_back(&text);
    for (const auto& text : others) texts.push_back(&text);
    for (const std::string* a : texts) {
        for (const std::string* b : texts) {
            EXPECT_EQ(PlayerPositions::same(*a, *b), *a == *b) << '"' << *a << "\" and \"" << *b << '"';
        }
    }
}

}  // namespace
}  // namespace vesk::game
