/*
 * Checks the card order of CardSort with a full sort against a list written out by hand, with
 * single comparator results, and with objects that show their card through data(). The comparator
 * gives -1 when its first argument goes first and 1 otherwise.
 */
#include "game/utils/CardSort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/support/TestDeck.hpp"

namespace vesk::game {
namespace {

using test::TestDeck;

// A stand-in for the hand-card control: it shows a record through data(), or none.
struct FakeCardControl {
    CardPtr record;
    const CardPtr& data() const { return record; }
};

// A missing card becomes "-", so its place in the sorted list can be compared too.
std::vector<std::string> ids(const CardVector& cards) {
    std::vector<std::string> out;
    for (const auto& card : cards) out.push_back(card ? card->id() : "-");
    return out;
}

TEST(CardSortTest, SortsAShuffledDeckIntoTheAbsoluteOrder) {
    TestDeck deck;
    CardVector cards = deck.all();
    // A fixed disorder, so a failure repeats exactly: ace_diamond, eighth in the reversed deck,
    // moves to the front and the other seven diamonds go to the end.
    std::reverse(cards.begin(), cards.end());
    std::rotate(cards.begin(), cards.begin() + 7, cards.end());
    std::sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
    EXPECT_EQ(ids(cards), (std::vector<std::string>{
                              "queen_club", "queen_spade", "queen_heart", "queen_diamond", "jack_club", "jack_spade",
                              "jack_heart", "jack_diamond", "ace_diamond", "10_diamond", "king_diamond", "9_diamond",
                              "8_diamond", "7_diamond", "ace_club", "10_club", "king_club", "9_club", "ace_spade",
                              "10_spade", "king_spade", "9_spade", "ace_heart", "10_heart", "king_heart", "9_heart"}));
}

TEST(CardSortTest, ComparatorValues) {
    TestDeck deck;
    // Suit outweighs points here: the 9 of clubs, worth 0, goes before the ace of spades, worth
    // 11.
    EXPECT_EQ(CardSort::sortHandCards(deck["9_club"], deck["ace_spade"]), -1);
    EXPECT_EQ(CardSort::sortHandCards(deck["9_spade"], deck["ace_heart"]), -1);
    EXPECT_EQ(CardSort::sortHandCards(deck["ace_heart"], deck["9_spade"]), 1);
    // A card compared with itself gives 1 and not 0, so a zero result cannot be used to detect
    // equal cards.
    EXPECT_EQ(CardSort::sortHandCards(deck["ace_heart"], deck["ace_heart"]), 1);
    EXPECT_EQ(CardSort::sortHandCards(nullptr, deck["9_heart"]), 1);
    EXPECT_EQ(CardSort::sortHandCards(deck["9_heart"], nullptr), -1);
    EXPECT_EQ(CardSort::sortHandCards(deck.get("7_diamond"), deck.get("ace_club")), -1);
}

TEST(CardSortTest, SortsControlsByTheirRecordsAndAControlWithoutOneLast) {
    TestDeck deck;
    std::vector<FakeCardControl> hand{{deck["9_heart"]}, {nullptr}, {deck["jack_club"]}, {deck["ace_club"]}};
    std::sort(hand.begin(), hand.end(),
              [](const FakeCardControl& a, const FakeCardControl& b) { return CardSort::before(a, b); });
    CardVector records;
    for (const auto& control : hand) records.push_back(control.record);
    EXPECT_EQ(ids(records), (std::vector<std::string>{"jack_club", "ace_club", "9_heart", "-"}));
    // Shared pointers to controls work the same way.
    auto a = std::make_shared<FakeCardControl>(FakeCardControl{deck["ace_club"]});
    auto b = std::make_shared<FakeCardControl>(FakeCardControl{deck["queen_heart"]});
    // queen_heart is third in the order and ace_club fifteenth, so the queen's control goes first
    // whichever side it stands on.
    EXPECT_EQ(CardSort::sortHandCards(a, b), 1);
    EXPECT_EQ(CardSort::sortHandCards(b, a), -1);
}

}  // namespace
}  // namespace vesk::game
