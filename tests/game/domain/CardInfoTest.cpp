#include "game/domain/CardInfo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/support/TestDeck.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::game {
namespace {

using test::kAbsoluteOrder;
using test::TestDeck;

TEST(CardInfoTest, FourteenTrumpsAreTheQueensJacksAndDiamonds) {
    TestDeck deck;
    int trumps = 0;
    for (const auto& card : deck.all()) {
        const bool expected = card->suit() == "diamond" || card->type() == "queen" || card->type() == "jack";
        EXPECT_EQ(CardInfo::isTrump(card.get()), expected) << card->id();
        trumps += CardInfo::isTrump(card.get()) ? 1 : 0;
    }
    EXPECT_EQ(trumps, 14);
    EXPECT_FALSE(CardInfo::isTrump(nullptr));
}

struct StrengthCase {
    const char* first;
    const char* second;
    bool beats;  // first beats second in a trick
};

class TrickStrengthTest : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(TrickStrengthTest, FirstBeatsSecondExactlyWhenExpected) {
    TestDeck deck;
    const auto& c = GetParam();
    ASSERT_NE(deck.get(c.first), nullptr);
    ASSERT_NE(deck.get(c.second), nullptr);
    EXPECT_EQ(CardInfo::isCardStrongerAs(deck.get(c.first), deck.get(c.second)), c.beats);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TrickStrengthTest,
                         ::testing::Values(StrengthCase{"queen_diamond", "ace_diamond", true},
                                           StrengthCase{"ace_diamond", "queen_diamond", false},
                                           StrengthCase{"jack_heart", "jack_diamond", true},
                                           StrengthCase{"jack_diamond", "jack_heart", false},
                                           StrengthCase{"7_diamond", "ace_club", true},
                                           StrengthCase{"ace_club", "7_diamond", false},
                                           StrengthCase{"jack_diamond", "queen_diamond", false},
                                           StrengthCase{"9_diamond", "8_diamond", true},
                                           StrengthCase{"10_heart", "king_heart", true},
                                           // A plain card of another suit never beats, either way.
                                           StrengthCase{"9_club", "ace_spade", false},
                                           StrengthCase{"ace_spade", "9_club", false},
                                           // The queen of clubs is a trump, not a club.
                                           StrengthCase{"queen_club", "ace_club", true},
                                           StrengthCase{"ace_club", "queen_club", false}));

TEST(CardInfoTest, QueenOfClubsBeatsEveryOtherCard) {
    TestDeck deck;
    const CardVO* queen = deck.get("queen_club");
    for (const auto& card : deck.all()) {
        if (card.get() == queen) continue;
        EXPECT_TRUE(CardInfo::isCardStrongerAs(queen, card.get())) << card->id();
        EXPECT_FALSE(CardInfo::isCardStrongerAs(card.get(), queen)) << card->id();
    }
}

TEST(CardInfoTest, ACardNeverBeatsItselfOrAMissingCard) {
    TestDeck deck;
    for (const auto& card : deck.all()) {
        EXPECT_FALSE(CardInfo::isCardStrongerAs(card.get(), card.get())) << card->id();
        EXPECT_FALSE(CardInfo::isAbsoluteCardStrongerAs(card.get(), card.get())) << card->id();
        EXPECT_FALSE(CardInfo::isCardStrongerAs(card.get(), nullptr));
        EXPECT_FALSE(CardInfo::isCardStrongerAs(nullptr, card.get()));
    }
}

// Over all 26 x 26 pairs: the absolute order is the hand-written list above, it is a strict total order, and
// every trick-strength win agrees with it.
TEST(CardInfoTest, AbsoluteOrderIsTheStrictTotalOrderOfTheListAndAgreesWithTrickStrength) {
    TestDeck deck;
    ASSERT_EQ(kAbsoluteOrder.size(), 26u);
    for (std::size_t i = 0; i < kAbsoluteOrder.size(); ++i) {
        for (std::size_t j = 0; j < kAbsoluteOrder.size(); ++j) {
            const CardVO* a = deck.get(kAbsoluteOrder[i]);
            const CardVO* b = deck.get(kAbsoluteOrder[j]);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(CardInfo::isAbsoluteCardStrongerAs(a, b), i < j) << a->id() << " vs " << b->id();
            if (CardInfo::isCardStrongerAs(a, b)) {
                EXPECT_TRUE(CardInfo::isAbsoluteCardStrongerAs(a, b)) << a->id() << " vs " << b->id();
            }
        }
    }
}

// Over all 26 x 26 pairs, by the hand-written order: a trump beats every plain card and the trumps after it, a
// plain card only the cards of its own suit after it.
TEST(CardInfoTest, TrickStrengthOfEveryPairFollowsTheOrderWithinTrumpsAndWithinASuit) {
    TestDeck deck;
    for (std::size_t i = 0; i < kAbsoluteOrder.size(); ++i) {
        for (std::size_t j = 0; j < kAbsoluteOrder.size(); ++j) {
            const CardVO* a = deck.get(kAbsoluteOrder[i]);
            const CardVO* b = deck.get(kAbsoluteOrder[j]);
            ASSERT_TRUE(a != nullptr && b != nullptr);
            const bool expected = a->trump() ? (!b->trump() || i < j) : (!b->trump() && a->suit() == b->suit() && i < j);
            EXPECT_EQ(CardInfo::isCardStrongerAs(a, b), expected) << a->id() << " vs " << b->id();
        }
    }
}

struct FollowCase {
    const char* name;
    const char* led;
    std::vector<std::string> hand;
    bool canFollow;
    std::vector<std::string> allowed;  // the cards of the hand that may be played
};

class FollowRuleTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowRuleTest, FollowTestAndAllowedCards) {
    TestDeck deck;
    const auto& c = GetParam();
    const CardVector hand = deck.hand(c.hand);
    EXPECT_EQ(CardInfo::containsNeededCard(deck.get(c.led), hand), c.canFollow);
    std::vector<std::string> allowed;
    for (const auto& card : hand) {
        if (CardInfo::isCardAllowed(card.get(), deck.get(c.led), hand)) allowed.push_back(card->id());
    }
    EXPECT_EQ(allowed, c.allowed);
    // The computer players' list of allowed cards is the same rule.
    std::vector<std::string> listed;
    for (const auto& card : CardInfo::allowedCards(hand, deck.get(c.led))) listed.push_back(card->id());
    EXPECT_EQ(listed, c.allowed);
    // Filled into a list that held other cards, the list holds the allowed cards only.
    CardVector into = deck.hand({"ace_spade", "9_spade", "king_spade"});
    CardInfo::allowedCards(hand, deck.get(c.led), into);
    listed.clear();
    for (const auto& card : into) listed.push_back(card->id());
    EXPECT_EQ(listed, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, FollowRuleTest,
    ::testing::Values(
        // The queen of clubs is a trump: against a led club it does not follow, so anything goes.
        FollowCase{"PlainLedOnlyQueenOfThatSuit", "ace_club", {"queen_club", "ace_heart", "9_spade"}, false,
                   {"queen_club", "ace_heart", "9_spade"}},
        // The same hand against a trump lead must play the queen.
        FollowCase{"TrumpLedQueenMustFollow", "7_diamond", {"queen_club", "ace_heart", "9_spade"}, true,
                   {"queen_club"}},
        FollowCase{"PlainLedFollowsSuitOnly", "king_heart", {"jack_heart", "10_heart", "9_heart", "ace_club"}, true,
                   {"10_heart", "9_heart"}},
        FollowCase{"JackLedCallsForTrumps", "jack_spade", {"jack_heart", "ace_spade", "8_diamond"}, true,
                   {"jack_heart", "8_diamond"}},
        FollowCase{"TrumpLedNoTrumps", "queen_spade", {"ace_club", "9_heart"}, false, {"ace_club", "9_heart"}},
        FollowCase{"TrumpLedOneTrump", "10_diamond", {"ace_club", "9_heart", "jack_club"}, true, {"jack_club"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CardInfoTest, FollowTestWithoutLedCardOrWithMissingEntries) {
    TestDeck deck;
    CardVector hand{nullptr, deck["ace_club"], nullptr};
    EXPECT_FALSE(CardInfo::containsNeededCard(nullptr, hand));
    EXPECT_TRUE(CardInfo::containsNeededCard(deck.get("9_club"), hand));
    EXPECT_FALSE(CardInfo::containsNeededCard(deck.get("9_club"), CardVector{}));
    // An empty trick allows any card.
    EXPECT_TRUE(CardInfo::isCardAllowed(deck.get("9_heart"), nullptr, hand));
}

struct NameOrderCase {
    std::string first;
    std::string second;
    bool stronger;
};

TEST(CardInfoTest, NameOrdersOfRanksAndSuits) {
    const std::vector<NameOrderCase> ranks{{"queen", "jack", true}, {"jack", "queen", false}, {"ace", "10", true},
                                           {"10", "king", true},    {"8", "7", true},         {"7", "7", false},
                                           {"", "7", false},        {"7", "", false},         {"joker", "7", false},
                                           {"7", "joker", true}};
    for (const auto& c : ranks) {
        EXPECT_EQ(CardList::isCardStrongerAs(c.first, c.second), c.stronger) << c.first << " vs " << c.second;
    }
    const std::vector<NameOrderCase> suits{{"club", "spade", true},   {"spade", "heart", true},
                                           {"heart", "diamond", true}, {"diamond", "club", false},
                                           {"club", "club", false},   {"stars", "club", false},
                                           {"club", "stars", true},   {"", "club", false}};
    for (const auto& c : suits) {
        EXPECT_EQ(SuitList::isSuitStrongerAs(c.first, c.second), c.stronger) << c.first << " vs " << c.second;
    }
}

// The rules compare cards by their names' places in the orders: a card renamed after it was made, and cards
// whose names are outside the orders, must compare as their names do.
TEST(CardInfoTest, CardsCompareByTheirCurrentNamesAlsoOutsideTheOrders) {
    CardVO seven("7_club", "club", "7");
    CardVO king("king_club", "club", "king");
    EXPECT_TRUE(CardInfo::isCardStrongerAs(&king, &seven));
    seven.setSuit("diamond");  // now a trump
    EXPECT_TRUE(CardInfo::isTrump(&seven));
    EXPECT_TRUE(CardInfo::isCardStrongerAs(&seven, &king));
    EXPECT_FALSE(CardInfo::follows(&king, &seven));
    seven.setType("queen");
    seven.setSuit("club");
    EXPECT_TRUE(CardInfo::isTrump(&seven));

    CardVO starA("1_star", "star", "1");
    CardVO starB("2_star", "star", "2");
    CardVO moon("1_moon", "moon", "1");
    EXPECT_TRUE(CardInfo::follows(&starA, &starB));   // one unlisted suit
    EXPECT_FALSE(CardInfo::follows(&moon, &starB));   // two unlisted suits
    EXPECT_FALSE(CardInfo::isCardStrongerAs(&starA, &starB));  // unlisted ranks never stand above
    EXPECT_FALSE(CardInfo::isCardStrongerAs(&king, &starA));  // a plain card of another suit never wins
    EXPECT_TRUE(CardInfo::isAbsoluteCardStrongerAs(&king, &starA));    // a listed suit orders above an unlisted
}

// The numbered follow class names the same classes as the text one: one number for all trumps, one per plain suit.
TEST(CardInfoTest, FollowClassNumbersMatchTheFollowClasses) {
    TestDeck deck;
    for (const auto& a : deck.all()) {
        EXPECT_EQ(CardInfo::followClassIndex(*a) == CardInfo::TRUMP_CLASS, CardInfo::isTrump(a.get())) << a->id();
        for (const auto& b : deck.all()) {
            EXPECT_EQ(CardInfo::followClassIndex(*a) == CardInfo::followClassIndex(*b),
                      CardInfo::followClass(*a) == CardInfo::followClass(*b))
                << a->id() << " " << b->id();
        }
    }
    CardVO star("1_star", "star", "1");
    EXPECT_EQ(CardInfo::followClassIndex(star), -1);
    star.setType("jack");
    EXPECT_EQ(CardInfo::followClassIndex(star), CardInfo::TRUMP_CLASS);
}

}  // namespace
}  // namespace vesk::game
