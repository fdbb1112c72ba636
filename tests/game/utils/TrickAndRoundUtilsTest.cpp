/*
 * Pins down how a trick is scored and how a round keeps its tricks. A helper builds tricks from
 * pairs of seat and card id in the order of play, and most tests start from it. A table of tricks
 * goes through both the winner lookup and the full scoring; other tests copy, take over and reset
 * a trick. The round tests add tricks under seat keys, then check what is refused, the order of
 * visiting, the trick counts and the card points. Those points are fixed by the first question for
 * a seat, so the order of adding and asking matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/domain/PlayerPositions.hpp"
#include "game/support/TestDeck.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {
namespace {

using test::TestDeck;

// References, not copies: a later test compares the address of a trick's winner with that of `S`,
// which works only while `S` is the constant itself.
const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// The first pair is the lead, so the order of `plays` decides which suit has to be followed. The
// card points are stored at once; a test that needs a trick without them has to build it by hand.
TrickPtr trickOf(const TestDeck& deck, const std::vector<std::pair<std::string, std::string>>& plays) {
    auto trick = std::make_shared<TrickVO>();
    for (const auto& [seat, id] : plays) TrickUtils::addCard(seat, deck[id], trick.get());
    trick->setTrickPoints(TrickUtils::getPoints(trick.get()));
    return trick;
}

struct WinnerCase {
    const char* name;
    std::vector<std::string> cards;  // played by FIRST, SECOND, THIRD in this order
    std::string winner;
    int points;  // card points of the cards
};

class TrickWinnerTest : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(TrickWinnerTest, HighestTrumpElseHighestOfTheLedSuit) {
    TestDeck deck;
    const auto& c = GetParam();
    std::vector<std::pair<std::string, std::string>> plays;
    const std::vector<std::string> seats{F, S, T};
    // Runs over the cards, not the seats, so the cases with two cards or none give a shorter trick
    // instead of reading past the list.
    for (std::size_t i = 0; i < c.cards.size(); ++i) plays.emplace_back(seats[i], c.cards[i]);
    EXPECT_EQ(TrickUtils::getTrickWinner(trickOf(deck, plays).get()), c.winner);
}

// Scoring a trick sets the same winner and its card points, also over a trick reused with other values set.
TEST_P(TrickWinnerTest, ScoringSetsTheWinnerAndTheCardPoints) {
    TestDeck deck;
    const auto& c = GetParam();
    std::vector<std::pair<std::string, std::string>> plays;
    const std::vector<std::string> seats{F, S, T};
    for (std::size_t i = 0; i < c.cards.size(); ++i) plays.emplace_back(seats[i], c.cards[i]);
    const TrickPtr trick = trickOf(deck, plays);
    // Starts from values that must be wrong: a seat other than the expected winner, and 99 points,
    // which no case in the table has. Scoring passes only if it overwrites both, also where the
    // right winner is the empty string.
    trick->setTrickWinner(S == c.winner ? T : S);
    trick->setTrickPoints(99);
    TrickUtils::score(trick.get());
    EXPECT_EQ(trick->trickWinner(), c.winner);
    EXPECT_EQ(trick->trickPoints(), c.points);
}

TEST(TrickUtilsTest, ScoringATrickWithAMissingCardCountsTheOthers) {
    TestDeck deck;
    const TrickPtr trick = trickOf(deck, {{F, "king_heart"}, {S, "ace_spade"}, {T, "9_heart"}});
    // Empties the value but keeps the pair, so the trick still has three entries. Of 4 + 11 + 0
    // points the ace's 11 drop out and 4 remain, and the king still beats the 9 of its suit.
    trick->cardList()[1]->setValue({});  // SECOND's card is gone
    TrickUtils::score(trick.get());
    EXPECT_EQ(trick->trickWinner(), F);
    EXPECT_EQ(trick->trickPoints(), 4);
    trick->cardList()[0]->setValue({});  // and the led one: the trick stays with its lead, no card beats nothing
    TrickUtils::score(trick.get());
    EXPECT_EQ(trick->trickWinner(), F);
    EXPECT_EQ(trick->trickPoints(), 0);
    TrickUtils::score(nullptr);  // nothing to score
}

// The points add up as ace 11, 10 as 10, king 4, queen 3, jack 2, and 9 and 7 nothing: ace_club,
// 9_diamond and jack_heart give 11 + 0 + 2 = 13. That case also shows a jack outranking a diamond,
// both being trumps. A trick of two cards has points but no winner.
INSTANTIATE_TEST_SUITE_P(
    Tricks, TrickWinnerTest,
    ::testing::Values(WinnerCase{"KingOfHeartsHoldsAgainstOffSuitAce", {"king_heart", "ace_spade", "9_heart"}, F, 15},
                      WinnerCase{"LateTrumpWins", {"ace_club", "10_club", "7_diamond"}, T, 21},
                      WinnerCase{"HigherTrumpOverTrump", {"ace_club", "9_diamond", "jack_heart"}, T, 13},
                      WinnerCase{"QueenOfClubsBeatsAll", {"queen_spade", "queen_club", "queen_heart"}, S, 9},
                      WinnerCase{"FollowingSuitHigher", {"king_spade", "ace_spade", "10_spade"}, S, 25},
                      WinnerCase{"TwoCardsHaveNoWinner", {"ace_club", "10_club"}, "", 21},
                      WinnerCase{"EmptyTrick", {}, "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TrickUtilsTest, CreatTrickCopiesThePairsAndCountsPoints) {
    TestDeck deck;
    auto source = trickOf(deck, {{F, "ace_club"}, {S, "10_spade"}, {T, "king_heart"}});
    auto copy = TrickUtils::creatTrick(source->cardList());
    ASSERT_EQ(copy->cardList().size(), 3u);
    // The copy has pair objects of its own around the same cards, so destroying it below leaves
    // the source's three pairs in place.
    EXPECT_NE(copy->cardList()[0], source->cardList()[0]);
    EXPECT_EQ(copy->cardList()[1]->id(), S);
    EXPECT_EQ(TrickUtils::getCards(copy.get()), deck.hand({"ace_club", "10_spade", "king_heart"}));
    EXPECT_EQ(TrickUtils::getPoints(copy.get()), 25);
    // Creating a trick does not store its points: the field reads -1 although its cards count 11 +
    // 10 + 4 = 25. After `destroy` it reads 0, so the two states can be told apart.
    EXPECT_EQ(copy->trickPoints(), -1);
    copy->destroy();
    EXPECT_TRUE(copy->cardList().empty());
    EXPECT_EQ(copy->trickPoints(), 0);
    EXPECT_EQ(source->cardList().size(), 3u);
}

TEST(TrickUtilsTest, CreatTrickFromATakenListKeepsItsPairsAndEmptiesIt) {
    TestDeck deck;
    auto source = trickOf(deck, {{F, "ace_club"}, {S, "10_spade"}, {T, "king_heart"}});
    PairList table = source->cardList();
    // A null entry between the pairs: four entries go in and three come out, with the order of
    // play kept.
    table.insert(table.begin() + 1, nullptr);
    // Remembered before the move, to show afterwards that the trick holds this very pair and not a
    // copy of it.
    const auto first = table.front();
    auto trick = TrickUtils::creatTrick(std::move(table));
    // An emptied list is part of what the call promises; a move by itself would leave the list in
    // an unspecified state.
    EXPECT_TRUE(table.empty());
    ASSERT_EQ(trick->cardList().size(), 3u);
    EXPECT_EQ(trick->cardList()[0], first);
    EXPECT_EQ(TrickUtils::getCards(trick.get()), deck.hand({"ace_club", "10_spade", "king_heart"}));
    EXPECT_EQ(TrickUtils::getTrickWinner(trick.get()), F);
}

TEST(TrickUtilsTest, ATricksWinnerReadsAsItWasSet) {
    TrickVO trick;
    // Seat ids (also copies of them) and other texts; each set replaces the last.
    for (const std::string& winner : {F, std::string(S), std::string("someone"), std::string(T), std::string("")}) {
        trick.setTrickWinner(winner);
        EXPECT_EQ(trick.trickWinner(), winner);
    }
    trick.setTrickWinner(S);
    // Compares addresses: for a seat id the trick hands back the shared constant, not a string of
    // its own.
    EXPECT_EQ(&trick.trickWinner(), &S);
    trick.destroy();
    EXPECT_EQ(trick.trickWinner(), "");
}

// Seat ids (also copies of them) and other keys keep apart lists; the lists are visited in the keys' text order.
TEST(RoundUtilsTest, TricksAreKeptPerSeatAndVisitedInKeyOrder) {
    TestDeck deck;
    RoundVO round("standard");
    // Makes a new trick on each call, so no trick object is added under two keys.
    const auto trick = [&deck] { return trickOf(deck, {{F, "ace_club"}, {S, "9_club"}, {T, "10_club"}}); };
    RoundUtils::addTrick(std::string(T), trick(), &round);
    RoundUtils::addTrick("Zeta", trick(), &round);
    RoundUtils::addTrick(F, trick(), &round);
    RoundUtils::addTrick("Alpha", trick(), &round);
    RoundUtils::addTrick(T, trick(), &round);
    std::vector<std::string> visited;
    round.forEachTrickList([&visited](const std::string& key, const RoundVO::TrickList& tricks) {
        visited.push_back(key + "=" + std::to_string(tricks.size()));
    });
    // THIRD was added once through a copy of its id and once through the constant, and both land
    // in one list of two. The other keys sort around the seats, not after them.
    EXPECT_EQ(visited, (std::vector<std::string>{"Alpha=1", F + "=1", T + "=2", "Zeta=1"}));
    // A seat that took nothing gives null, not an empty list, so a caller has to test the result
    // before using it.
    EXPECT_EQ(RoundUtils::getTricksByPlayerID(S, &round), nullptr);
    EXPECT_EQ(RoundUtils::getTrickCountByPlayerID(std::string(T), &round), 2u);
    EXPECT_EQ(RoundUtils::getTrickCountByPlayerID("Zeta", &round), 1u);
    round.releaseTricks();
    EXPECT_FALSE(round.hasTricks());
    EXPECT_EQ(RoundUtils::getTricksByPlayerID("Alpha", &round), nullptr);
}

// Seats alone are visited in their text order too, whatever order they took tricks in.
TEST(RoundUtilsTest, SeatsAloneAreVisitedInKeyOrder) {
    TestDeck deck;
    RoundVO round("standard");
    const auto trick = [&deck] { return trickOf(deck, {{F, "ace_club"}, {S, "9_club"}, {T, "10_club"}}); };
    // THIRD takes its trick before SECOND does, so an order of first use would show up as a
    // difference in the visited list.
    RoundUtils::addTrick(T, trick(), &round);
    RoundUtils::addTrick(std::string(S), trick(), &round);
    RoundUtils::addTrick(T, trick(), &round);
    std::vector<std::string> visited;
    round.forEachTrickList([&visited](const std::string& key, const RoundVO::TrickList& tricks) {
        visited.push_back(key + "=" + std::to_string(tricks.size()));
    });
    EXPECT_EQ(visited, (std::vector<std::string>{S + "=1", T + "=2"}));
}

TEST(RoundUtilsTest, AddTrickRefusesWhatIsNoTrick) {
    TestDeck deck;
    RoundVO round("standard");
    // Two cards are enough for a trick, so the empty key alone is the reason for this refusal. The
    // next calls fail on a null trick, on a single card and on a null round.
    RoundUtils::addTrick("", trickOf(deck, {{F, "ace_club"}, {S, "9_club"}}), &round);
    RoundUtils::addTrick(F, nullptr, &round);
    RoundUtils::addTrick(F, trickOf(deck, {{F, "ace_club"}}), &round);
    RoundUtils::addTrick(F, trickOf(deck, {{F, "ace_club"}}), nullptr);
    EXPECT_FALSE(round.hasTricks());
    EXPECT_EQ(RoundUtils::getTricksByPlayerID(F, &round), nullptr);
}

TEST(RoundUtilsTest, BuriedPairCountsPointsButNoTrick) {
    TestDeck deck;
    RoundVO round("standard");
    RoundUtils::addTrick(S, trickOf(deck, {{S, "ace_heart"}, {S, "10_heart"}}), &round);
    // The buried pair stays out of the trick count, yet its points, 11 + 10 = 21, belong to the
    // seat.
    EXPECT_EQ(RoundUtils::getTrickCountByPlayerID(S, &round), 0u);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(S, &round), 21);
}

TEST(RoundUtilsTest, CardPointsAreCachedAtTheFirstQuestion) {
    TestDeck deck;
    RoundVO round("standard");
    // Even the answer 0 is stored, as one entry for THIRD. It does not affect FIRST, who is asked
    // later and gets points of its own.
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(T, &round), 0);
    ASSERT_EQ(round.playerCardPoints().size(), 1u);
    EXPECT_EQ(round.playerCardPoints()[0]->id(), T);

    RoundUtils::addTrick(F, trickOf(deck, {{F, "ace_club"}, {S, "9_club"}, {T, "king_club"}}), &round);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(F, &round), 15);
    RoundUtils::addTrick(F, trickOf(deck, {{F, "ace_spade"}, {S, "9_spade"}, {T, "king_spade"}}), &round);
    // The second trick is worth 15 as well, but the stored 15 is returned, not 30. The trick count
    // is not stored in this way and goes up to 2.
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(F, &round), 15);
    EXPECT_EQ(RoundUtils::getTrickCountByPlayerID(F, &round), 2u);
}

TEST(RoundUtilsTest, ATrickWithoutPointsSetCountsItsCards) {
    TestDeck deck;
    RoundVO round("vesk");
    auto trick = std::make_shared<TrickVO>();
    // Adds the cards directly, without setting the trick's points as `trickOf` does, so the 21 has
    // to come from the cards themselves.
    TrickUtils::addCard(S, deck["ace_diamond"], trick.get());
    TrickUtils::addCard(S, deck["10_diamond"], trick.get());
    RoundUtils::addTrick(S, trick, &round);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(S, &round), 21);
}

TEST(RoundUtilsTest, BeforeScoringNobodyWinsAndHasGamePoints) {
    RoundVO round("standard");
    for (const auto& seat : {F, S, T}) {
        EXPECT_FALSE(RoundUtils::isPlayerWinner(seat, &round));
        EXPECT_EQ(RoundUtils::getRoundGamePointsByPlayerID(seat, &round), 0);
    }
    round.setRoundWinners({std::make_shared<foundation::KeyPairVO>(S, std::string("lielais"))});
    round.setRoundGamePoints({std::make_shared<foundation::KeyPairVO>(S, 4)});
    EXPECT_TRUE(RoundUtils::isPlayerWinner(S, &round));
    EXPECT_EQ(RoundUtils::getRoundGamePointsByPlayerID(S, &round), 4);
    round.destroy();
    EXPECT_TRUE(round.type().empty());
    EXPECT_FALSE(round.hasTricks());
    // `destroy` clears the type and the tricks but keeps the winners, so the result can still be
    // read from a destroyed round.
    EXPECT_TRUE(RoundUtils::isPlayerWinner(S, &round));
}

}  // namespace
}  // namespace vesk::game
