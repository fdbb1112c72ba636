/*
 * Drives the game's data store through whole rounds and reads back what it keeps: tricks, roles,
 * bids, state, points and finished rounds. A scored round follows a set order: startRound clears
 * what the last round left, roles name the declarer, tricks are played card by card and closed,
 * and endRound scores. The scored round stays current until cleanPreviousRound or the next
 * startRound retires it to a packed form without tricks. Parameterised suites on the same fixture
 * cover halting, retiring and values that do not pack. Some tests hold shared pointers across
 * rounds, because a record may be reused only when nobody holds it.
 */
#include "game/manager/GameDataManager.hpp"

#include <gtest/gtest.h>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"
#include "game/support/TestDeck.hpp"

namespace vesk::game {
namespace {

using test::TestDeck;
using test::idsOf;

// References, so that tests pass the constants themselves and not copies at other addresses.
const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// ---- fixture: a store with a dealt round -------------------------------------------------------------------------

class GameDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { data->init(); }

    // An empty or unknown declarer matches no seat, so all three become MAZAIS. startRound clears
    // the roles, so for a round to be scored with them this has to run after it.
    void roles(const std::string& declarer) {
        // The braced list holds copies of the three texts, so the store is handed seats equal in
        // text to the constants but at other addresses. The order F, S, T also decides the order
        // of the lists that tests read back.
        for (const auto& seat : {F, S, T}) {
            data->setPlayersRole(seat, seat == declarer ? PlayerRole::LIELAIS : PlayerRole::MAZAIS);
        }
    }
    // Plays one card per seat, in turn from the lead, and closes the trick. With lead S the cards
    // a, b and c belong to S, T and F, so the winner depends on the lead as well as on the cards.
    void trick(const std::string& a, const std::string& b, const std::string& c, const std::string& lead = F) {
        const std::string second = PlayerPositions::getNextPositionFromPosition(lead);
        data->playCard(lead, card[a]);
        data->playCard(second, card[b]);
        data->playCard(PlayerPositions::getNextPositionFromPosition(second), card[c]);
        data->endTurn();
    }

    // Has to stand above card, which is built from it: members are initialised in the order of
    // their declaration.
    CardVector deck = test::makeDeck();
    TestDeck card{deck};
    std::shared_ptr<GameDataManager> data = std::make_shared<GameDataManager>();
};

// ---- tricks ---------------------------------------------------------------------------------------------------

TEST_F(GameDataManagerTest, ClosingATrickCreditsItsWinnerWithItsPoints) {
    data->startRound(GameType::NORMAL);
    trick("king_heart", "ace_spade", "9_heart");  // the led suit wins: FIRST
    EXPECT_TRUE(data->currentCardsInPlay().empty());
    ASSERT_EQ(data->droppedCards().size(), 1u);
    // A closed trick is listed as a pair of the winner's seat and the trick itself, so the id is
    // the seat that took it.
    EXPECT_EQ(data->droppedCards().back()->id(), F);
    EXPECT_EQ(data->getWinnerOfPreviousTurn(), F);
    const auto* tricks = RoundUtils::getTricksByPlayerID(F, data->currentRound().get());
    ASSERT_NE(tricks, nullptr);
    ASSERT_EQ(tricks->size(), 1u);
    EXPECT_EQ(tricks->front()->trickPoints(), 4 + 11 + 0);

    // FIRST leads the highest club here, yet the lowest diamond takes the trick, so the winner
    // cannot come from comparing card points.
    trick("ace_club", "7_diamond", "10_club", F);  // a trump wins: SECOND
    EXPECT_EQ(data->getWinnerOfPreviousTurn(), S);
}

// The next round reuses the records of the last one's tricks, but never one that a reader still holds.
TEST_F(GameDataManagerTest, ANewRoundLeavesTheTricksAndPairsThatAreHeldAsTheyWere) {
    roles(T);
    data->startRound(GameType::NORMAL);
    trick("king_heart", "ace_spade", "9_heart");
    trick("ace_club", "7_diamond", "10_club");
    const auto* tricks = RoundUtils::getTricksByPlayerID(F, data->currentRound().get());
    ASSERT_TRUE(tricks && tricks->size() == 1);
    // This copy of the shared pointer is what marks the record as held. The pair on the next line
    // does the same for the second trick, which SECOND took with 7_diamond.
    const TrickPtr heldTrick = tricks->front();
    const auto heldPair = data->droppedCards().back();
    data->endRound();
    // Two rounds, so that the second one can also reuse records that the first one left free.
    // Their cards and leads differ from the held tricks, so an overwritten record would show in
    // the checks below.
    for (int round = 0; round < 2; ++round) {
        data->startRound(GameType::NORMAL);
        // SECOND leads queen_club and wins with it; FIRST leads the next trick and THIRD takes it
        // with jack_spade. Each seat's list therefore has to hold this round's trick alone, not
        // those of the rounds before.
        trick("queen_club", "ace_heart", "king_club", S);
        trick("9_club", "10_heart", "jack_spade", F);
        EXPECT_EQ(data->getWinnerOfPreviousTurn(), T);
        const auto* won = data->currentRound()->tricksOf(S);
        EXPECT_TRUE(won && won->size() == 1);
        data->endRound();
    }
    // Cards, seats, winner and points are checked apart, since a reused record could keep some of
    // them and lose others. The points are 4 + 11 + 0 = 15.
    ASSERT_EQ(heldTrick->cardList().size(), 3u);
    EXPECT_EQ(idsOf(TrickUtils::getCards(heldTrick.get())), "king_heart,ace_spade,9_heart");
    EXPECT_EQ(heldTrick->cardList()[1]->id(), S);
    EXPECT_EQ(heldTrick->trickWinner(), F);
    EXPECT_EQ(heldTrick->trickPoints(), 15);
    EXPECT_EQ(heldPair->id(), S);
    // The pair holds its trick as a shared pointer inside a generic value, so the typed read can
    // give null and is checked before it is followed.
    ASSERT_NE(heldPair->valueAs<TrickPtr>(), nullptr);
    EXPECT_EQ(idsOf(TrickUtils::getCards(heldPair->valueAs<TrickPtr>()->get())), "ace_club,7_diamond,10_club");
}

TEST_F(GameDataManagerTest, ShortTrickIsListedWithoutWinnerAndLeavesTheRoundAlone) {
    data->startRound(GameType::NORMAL);
    data->playCard(F, card["ace_club"]);
    data->playCard(S, card["10_club"]);
    // Closing with two cards out of three still moves them to the dropped list, but under an empty
    // winner, so no seat of the round is credited.
    data->endTurn();
    ASSERT_EQ(data->droppedCards().size(), 1u);
    EXPECT_EQ(data->getWinnerOfPreviousTurn(), "");
    EXPECT_TRUE(!data->currentRound()->hasTricks());
}

TEST_F(GameDataManagerTest, WinnerOfPreviousTurnWithoutAnyTrickIsEmpty) {
    // Asked before there is a round at all, and again in a round without tricks: both give an
    // empty text instead of reading the end of an empty list.
    EXPECT_EQ(data->getWinnerOfPreviousTurn(), "");
    data->startRound(GameType::GALDS);
    EXPECT_EQ(data->getWinnerOfPreviousTurn(), "");
}

// ---- state, bids, roles ----------------------------------------------------------------------------------------

TEST_F(GameDataManagerTest, EveryStateStoreIsReportedAlsoWhenUnchanged) {
    std::vector<std::string> seen;
    data->dispatcher()->add("t", [&](const std::string& id, platform::Object* target, const platform::Data& d) {
        EXPECT_EQ(id, GameManagerEvent::CURRENT_GAME_STATE_CHANGED);
        EXPECT_EQ(target, data.get());
        seen.push_back(dataCast<std::string>(d));
    });
    data->setCurrentState(GameState::PLAYING);
    // The same value is stored a second time on purpose: a store that skipped equal values would
    // report once, and a listener waiting for the repeated state would not hear it.
    data->setCurrentState(GameState::PLAYING);
    EXPECT_EQ(seen, (std::vector<std::string>{GameState::PLAYING, GameState::PLAYING}));
    EXPECT_EQ(data->currentState(), GameState::PLAYING);
}

TEST_F(GameDataManagerTest, StartingARoundClearsBidsTricksAndRoles) {
    // Two bids from one seat: the later one neither replaces the first nor is returned.
    data->addPlayerDecision(S, "pass_turn");
    data->addPlayerDecision(S, "take_vesk");
    EXPECT_EQ(data->getPlayerDecision(S), "pass_turn");  // the first bid of the seat
    roles(S);
    data->startRound(GameType::NORMAL);
    trick("ace_club", "king_club", "9_club");
    // Started with no endRound before it, so the clearing has to come from startRound itself and
    // not from scoring.
    data->startRound(GameType::VESK);
    for (const auto& seat : {F, S, T}) {
        EXPECT_EQ(data->getPlayerDecision(seat), "");
        EXPECT_EQ(data->getPlayersRole(seat), "");
    }
    EXPECT_TRUE(data->droppedCards().empty());
    EXPECT_EQ(data->roundType(), GameType::VESK);
    roles(T);
    EXPECT_EQ(data->getUserPositionByRole(PlayerRole::LIELAIS), T);
    // FIRST and SECOND both have this role; the seat whose role was set first is returned.
    EXPECT_EQ(data->getUserPositionByRole(PlayerRole::MAZAIS), F);
}

// ---- scoring --------------------------------------------------------------------------------------------------

TEST_F(GameDataManagerTest, RunningTotalsAddUpEveryScoredRound) {
    EXPECT_EQ(data->getTotalPlayerPoints(F), 0);
    int expected[3] = {0, 0, 0};
    const std::string seats[3] = {F, S, T};
    // Two little contracts: the declarer takes no trick (+10, -5, -5), then takes one (-12, +6, +6).
    for (int round = 0; round < 2; ++round) {
        data->startRound(GameType::MAZA_VESK);
        // Set again in each pass, because startRound has just cleared the roles and the score
        // depends on who declared.
        roles(S);
        if (round == 1) trick("9_club", "ace_club", "king_club");  // SECOND wins
        data->endRound();
        // The round can still be read after endRound, since it stays current until it is retired.
        // Its own points are summed here and compared with the store's running totals.
        for (int i = 0; i < 3; ++i) expected[i] += RoundUtils::getRoundGamePointsByPlayerID(seats[i], data->currentRound().get());
    }
    // The sums come to 1 for FIRST and THIRD and -2 for SECOND. Each round's points add up to
    // zero, and so do the totals.
    EXPECT_EQ(expected[0], -5 + 6);
    EXPECT_EQ(expected[1], 10 - 12);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(data->getTotalPlayerPoints(seats[i]), expected[i]) << seats[i];
    ASSERT_EQ(data->gameTotalPoints().size(), 3u);
    EXPECT_EQ(data->gameTotalPoints()[0]->id(), F);  // seat order, as the roles were set
    EXPECT_EQ(data->roundList().size(), 2u);
    EXPECT_EQ(data->finishedRoundCount(), 2u);
    // An id that has no entry reads as 0, just as a seat does before the first scored round.
    EXPECT_EQ(data->getTotalPlayerPoints("nobody"), 0);
}

TEST_F(GameDataManagerTest, EndRoundWithoutCurrentRoundScoresNothing) {
    // No round was started, so there is nothing to list and no totals are made, not even entries
    // of zero.
    data->endRound();
    EXPECT_TRUE(data->roundList().empty());
    EXPECT_TRUE(data->gameTotalPoints().empty());
}

// One row of the halt table: the contract, whether SECOND as declarer takes the first trick, and
// whether the round then stops.
struct HaltCase {
    const char* type;
    bool declarerTakesTrick;
    bool halted;
};

// Adds a parameter to the existing fixture, so each row gets a fresh store and the same roles and
// trick helpers.
class HaltTable : public GameDataManagerTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(HaltTable, OnlyALittleContractWhoseDeclarerTookATrickStops) {
    const auto& c = GetParam();
    data->startRound(c.type);
    roles(S);
    // Before the first trick no contract may stop, so the answer has to come from the tricks and
    // not from the contract's name alone.
    EXPECT_FALSE(data->shouldRoundBeHalted());
    // SECOND wins the first trick or FIRST does.
    if (c.declarerTakesTrick) trick("9_club", "ace_club", "king_club");
    else trick("ace_club", "9_club", "king_club");
    EXPECT_EQ(data->shouldRoundBeHalted(), c.halted);
}

// The little contract is run both ways. The other three are run only with the declarer's trick
// taken, the one condition that could stop them.
INSTANTIATE_TEST_SUITE_P(Contracts, HaltTable,
                         ::testing::Values(HaltCase{"maza_vesk", true, true}, HaltCase{"maza_vesk", false, false},
                                           HaltCase{"standard", true, false}, HaltCase{"vesk", true, false},
                                           HaltCase{"galds", true, false}));

// ---- hand -------------------------------------------------------------------------------------------------------

TEST_F(GameDataManagerTest, TableCardsJoinTheHandInAbsoluteOrder) {
    data->setPlayingCards(card.hand({"9_heart", "ace_club", "7_diamond", "queen_spade", "10_spade", "king_heart",
                                     "jack_diamond", "ace_heart"}));
    data->setTableCards(card.hand({"queen_club", "9_club"}));
    // Kept from before the sort to show that the cards are added and ordered inside the same
    // vector; a reference held elsewhere still sees the full hand of ten.
    CardVector& hand = data->playingCards();
    data->addTableCardsToHandAndSort();
    EXPECT_EQ(&hand, &data->playingCards());
    // Trumps come first: queens, jacks, then diamonds. Clubs, spades and hearts follow, each from
    // high to low with the 10 between ace and king, so 9_club stands before 10_spade.
    EXPECT_EQ(idsOf(hand),
              "queen_club,queen_spade,jack_diamond,7_diamond,ace_club,9_club,10_spade,ace_heart,king_heart,9_heart");
}

TEST_F(GameDataManagerTest, CleaningThePreviousRoundKeepsItInTheFinishedRounds) {
    data->startRound(GameType::GALDS);
    // Nobody declares, so all seats get the same role.
    roles("");
    data->endRound();
    data->cleanPreviousRound();
    // Cleaning leaves no current round, and the contract then reads as an empty text.
    EXPECT_EQ(data->currentRound(), nullptr);
    EXPECT_EQ(data->roundType(), "");
    ASSERT_EQ(data->roundList().size(), 1u);
    EXPECT_EQ(data->roundList()[0]->type(), GameType::GALDS);
}

// "seat:value,..." of a pair list, in list order.
std::string describe(const PairList& pairs) {
    std::string text;
    for (const auto& pair : pairs) {
        if (!text.empty()) text += ',';
        // Values are turned into text, so numbers and role names can be compared alike. A missing
        // pair gets a word of its own and still takes its place in the list.
        text += pair ? pair->id() + ':' + foundation::KeyPairVO::textOf(pair->value()) : std::string("null");
    }
    return text;
}

// What a finished round is read for: its contract, every seat's card and game points, and its winners.
struct RoundResult {
    std::string type;
    std::vector<int> cardPoints;  // F, S, T
    std::vector<int> gamePoints;  // F, S, T
    std::vector<bool> winners;    // F, S, T
    std::string winnerList;       // the winners' role pairs, in order
    std::string gamePointList;    // the game point pairs, in order

    // Compares all members in order, so one EXPECT_EQ covers the whole result. A member added to
    // the struct is compared too, but has to be filled in resultOf and printed below by hand.
    bool operator==(const RoundResult&) const = default;
};

// Lets the test library print both results when a comparison fails. The winner flags are left out,
// as the winner list names those seats.
std::ostream& operator<<(std::ostream& out, const RoundResult& r) {
    out << r.type << " card";
    for (int p : r.cardPoints) out << ' ' << p;
    out << " game";
    for (int p : r.gamePoints) out << ' ' << p;
    return out << " winners " << r.winnerList << " points " << r.gamePointList;
}

// Reads the result from a copy of the record, so that the reading adds nothing to the round's points cache.
RoundResult resultOf(const RoundVO& round) {
    RoundVO copy = round;
    RoundResult result{copy.type(), {}, {}, {}, describe(copy.roundWinners()), describe(copy.roundGamePoints())};
    // The vectors are filled by position, so this order has to match the one in which the tables
    // write their expected points.
    for (const auto& seat : {F, S, T}) {
        result.cardPoints.push_back(RoundUtils::getPointsByPlayerID(seat, &copy));
        result.gamePoints.push_back(RoundUtils::getRoundGamePointsByPlayerID(seat, &copy));
        result.winners.push_back(RoundUtils::isPlayerWinner(seat, &copy));
    }
    return result;
}

// One three-card trick, cards in play order from the lead.
struct TrickCase {
    const char* a;
    const char* b;
    const char* c;
};

// A scored round of each contract, and how it stops being the current one: the user's seat cleans it, a
// computer player's seat starts the next round.
struct RetireCase {
    const char* name;
    const char* type;
    int declarer;  // seat index (FIRST 0), -1 for none
    std::vector<TrickCase> tricks;
    std::vector<int> cardPoints;  // F, S, T
    bool nextRound;
};

// Names a case in failure messages.
void PrintTo(const RetireCase& c, std::ostream* out) { *out << c.name; }

// Runs each contract through scoring and one of the two ways to retire it, on a fresh store.
class RetireTable : public GameDataManagerTest, public ::testing::WithParamInterface<RetireCase> {};

TEST_P(RetireTable, AFinishedRoundReadsBackItsResultsButNotItsTricks) {
    const auto& c = GetParam();
    data->startRound(c.type);
    const std::string seats[3] = {F, S, T};
    // Index -1 would read outside the array, so it is turned into an empty name, which makes no
    // seat the declarer.
    roles(c.declarer < 0 ? std::string() : seats[c.declarer]);
    // No lead is given, so FIRST leads every trick of the table, also after another seat has won.
    for (const auto& t : c.tricks) trick(t.a, t.b, t.c);
    data->endRound();
    // Held through the retirement, so this record must stay as it is and can be compared with the
    // one read back later.
    const RoundPtr scored = data->currentRound();
    ASSERT_NE(scored, nullptr);
    ASSERT_EQ(data->roundList().size(), 1u);
    EXPECT_EQ(data->roundList()[0], scored) << "while current, the result dialog reads the round itself";
    ASSERT_TRUE(scored->hasTricks()) << "the result dialog reads the tricks now";
    // Taken by value while the round is still whole; it is the measure for what is read back after
    // packing.
    const RoundResult before = resultOf(*scored);
    EXPECT_EQ(before.cardPoints, c.cardPoints);
    // An empty winner list would make the later comparison of winners prove nothing.
    ASSERT_FALSE(scored->roundWinners().empty());

    if (c.nextRound) {
        data->startRound(GameType::VESK);
    } else {
        data->cleanPreviousRound();
    }

    ASSERT_EQ(data->roundList().size(), 1u);
    EXPECT_EQ(data->finishedRoundCount(), 1u) << "a retired round still counts once";
    const RoundPtr finished = data->roundList()[0];
    ASSERT_NE(finished, nullptr);
    // The tricks are gone, so the card points checked next must come from what was stored with the
    // packed round and cannot be counted again.
    EXPECT_FALSE(finished->hasTricks());
    EXPECT_EQ(resultOf(*finished), before);
    // The points cache keeps its pairs and their order.
    EXPECT_EQ(describe(finished->playerCardPoints()), describe(scored->playerCardPoints()));
    // Read-only: a change to a record read back is not stored.
    finished->setType(GameType::GALDS);
    // Both changes go to the record handed out. The next call of roundList must still give the
    // stored contract and winners.
    finished->setRoundWinners({});
    EXPECT_EQ(resultOf(*data->roundList()[0]), before);
}

// A finished round's record is reused for the next round only when nobody holds it: one that a reader kept
// stays that round, and a reused one starts empty.
TEST_F(GameDataManagerTest, ANewRoundLeavesAHeldRoundRecordAsItWasAndStartsEmpty) {
    data->startRound(GameType::VESK);
    roles(S);
    trick("king_heart", "ace_spade", "9_heart");
    data->endRound();
    // This pointer is the hold: the record may not be taken for a later round while it exists.
    const RoundPtr held = data->currentRound();
    const auto winners = describe(held->roundWinners());
    for (int round = 0; round < 3; ++round) {
        // The contract changes from pass to pass, so a type left over from the previous use of a
        // record would be seen.
        data->startRound(round == 1 ? GameType::GALDS : GameType::NORMAL);
        // Lives for one pass only. When the pass ends the test lets go of the record, which leaves
        // it free for reuse in the next one, and the checks for emptiness below have something to
        // catch.
        const RoundPtr current = data->currentRound();
        ASSERT_NE(current, held);
        EXPECT_EQ(current->type(), round == 1 ? GameType::GALDS : GameType::NORMAL);
        EXPECT_FALSE(current->hasTricks()) << "round " << round;
        EXPECT_TRUE(current->roundWinners().empty()) << "round " << round;
        EXPECT_TRUE(current->roundGamePoints().empty()) << "round " << round;
        EXPECT_TRUE(current->playerCardPoints().empty()) << "round " << round;
        roles(T);
        // SECOND leads, so 7_diamond falls to THIRD, the declarer, who takes 11 + 0 + 10 = 21.
        trick("ace_club", "7_diamond", "10_club", S);
        data->endRound();
        EXPECT_EQ(RoundUtils::getPointsByPlayerID(T, current.get()), 21) << "round " << round;
    }
    EXPECT_EQ(held->type(), GameType::VESK);
    EXPECT_EQ(describe(held->roundWinners()), winners);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(F, held.get()), 15);
    // The held round plus the three of the loop. The last is still current and is listed already.
    EXPECT_EQ(data->roundList().size(), 4u);
}

// The packed rounds name their seats by a table of texts; seats named by their constants and by copies must read
// back as the same seats, each with its own points, round after round.
TEST_F(GameDataManagerTest, RetiredRoundsKeepEverySeatsResultApart) {
    // Equal in text to the constants but at other addresses, so a seat recognised by address alone
    // would be missed.
    const std::string copies[3] = {std::string(F), std::string(S), std::string(T)};
    std::vector<RoundResult> scored;
    // Each round the seat before the declarer leads both tricks: it takes the first (15), the declarer trumps the
    // second (21).
    for (int round = 0; round < 6; ++round) {
        // Even passes name the seat by its constant and odd ones by a copy: F, copy of S, T, copy
        // of F, S, copy of T. Six passes thus give each seat both ways.
        const std::string& declarer = round % 2 == 0 ? PlayerPositions::atIndex(round % 3) : copies[round % 3];
        data->startRound(GameType::VESK);
        roles(declarer);
        trick("king_heart", "ace_spade", "9_heart", PlayerPositions::getPreviousPositionFromPosition(declarer));
        trick("ace_club", "7_diamond", "10_club", PlayerPositions::getPreviousPositionFromPosition(declarer));
        data->endRound();
        // Read before the next pass retires the round, so it is the result as scored.
        scored.push_back(resultOf(*data->currentRound()));
        std::vector<int> expected(3, 0);
        expected[static_cast<std::size_t>(PlayerPositions::indexOf(declarer))] = 21;
        // Adding 2 modulo 3 gives the seat before without a negative index: for declarer 0 it is
        // seat 2, which led and took 15.
        expected[static_cast<std::size_t>((PlayerPositions::indexOf(declarer) + 2) % 3)] = 15;
        EXPECT_EQ(scored.back().cardPoints, expected) << "round " << round;
    }
    // The last round is still current and unpacked; cleaning retires it, so all six are compared
    // in their packed form.
    data->cleanPreviousRound();
    const auto rounds = data->roundList();
    ASSERT_EQ(rounds.size(), scored.size());
    for (std::size_t i = 0; i < rounds.size(); ++i) EXPECT_EQ(resultOf(*rounds[i]), scored[i]) << "round " << i;
}

// The little contract appears with one trick, since its declarer loses by taking any. The lambda
// at the end names each test after its case, so the names have to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Retirement, RetireTable,
    ::testing::Values(
        // FIRST takes 15, SECOND 15: the defenders win.
        RetireCase{"StandardCleaned", "standard", 1,
                   {{"king_heart", "ace_spade", "9_heart"}, {"9_club", "ace_club", "king_club"}}, {15, 15, 0}, false},
        RetireCase{"StandardNextRound", "standard", 1,
                   {{"king_heart", "ace_spade", "9_heart"}, {"9_club", "ace_club", "king_club"}}, {15, 15, 0}, true},
        // SECOND trumps 21, FIRST takes 15; THIRD declared and took nothing.
        RetireCase{"VeskNextRound", "vesk", 2,
                   {{"ace_club", "7_diamond", "10_club"}, {"king_heart", "ace_spade", "9_heart"}}, {15, 21, 0}, true},
        // The little contract's declarer takes a trick and loses; no card points are asked before retiring.
        RetireCase{"MazaVeskCleaned", "maza_vesk", 1, {{"9_club", "ace_club", "king_club"}}, {0, 15, 0}, false},
        // One trick each for FIRST and SECOND: card points break the tie.
        RetireCase{"GaldsNextRound", "galds", -1,
                   {{"king_heart", "ace_spade", "9_heart"}, {"ace_club", "7_diamond", "10_club"}}, {15, 21, 0}, true}),
    [](const auto& named) { return std::string(named.param.name); });

// A value that the packed form of a finished round has no room for.
struct OddValueCase {
    const char* name;
    platform::Data value;
};

void PrintTo(const OddValueCase& c, std::ostream* out) { *out << c.name; }

// Puts one value that cannot be packed into a finished round that has packed neighbours on both
// sides.
class OddValueTable : public GameDataManagerTest, public ::testing::WithParamInterface<OddValueCase> {};

TEST_P(OddValueTable, ARoundThatDoesNotPackIsKeptWholeInItsPlace) {
    // Plays one round that SECOND declares and takes with ace_club for 15 points, so the three
    // rounds differ by contract only.
    const auto scoreRound = [this](const std::string& type) {
        data->startRound(type);
        roles(S);
        trick("9_club", "ace_club", "king_club");
        data->endRound();
    };
    scoreRound(GameType::NORMAL);
    scoreRound(GameType::VESK);
    const RoundPtr odd = data->currentRound();
    // Changed after scoring but before the round is retired, because packing happens on retirement
    // and has to meet this value.
    odd->roundGamePoints()[0]->setValue(GetParam().value);
    const std::string oddPoints = describe(odd->roundGamePoints());
    // Its startRound retires the odd round, which then has to be kept whole between two packed
    // ones without moving either.
    scoreRound(GameType::MAZA_VESK);
    data->cleanPreviousRound();

    const auto rounds = data->roundList();
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0]->type(), GameType::NORMAL);
    // The same object comes back, not a rebuilt record, so its tricks and its odd value are still
    // there.
    EXPECT_EQ(rounds[1], odd);
    EXPECT_EQ(describe(rounds[1]->roundGamePoints()), oddPoints);
    EXPECT_EQ(rounds[2]->type(), GameType::MAZA_VESK);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(S, rounds[1].get()), 15);
    EXPECT_EQ(RoundUtils::getPointsByPlayerID(S, rounds[2].get()), 15);
    // The little contract's declarer took a trick and lost, so the other two seats win. It shows
    // that the round after the odd one unpacks with its own winners.
    EXPECT_EQ(describe(rounds[2]->roundWinners()), F + ":mazais," + T + ":mazais");
}

// 2.5 is not a whole number, 300 and -200 lie outside the range of a byte whether signed or not,
// and the text is no number at all.
INSTANTIATE_TEST_SUITE_P(Values, OddValueTable,
                         ::testing::Values(OddValueCase{"Fraction", 2.5}, OddValueCase{"AboveAByte", 300},
                                           OddValueCase{"BelowAByte", -200},
                                           OddValueCase{"Text", std::string("seven")}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(GameDataManagerTest, AnUnscoredRoundIsNotTouchedWhenTheNextStarts) {
    data->startRound(GameType::NORMAL);
    trick("king_heart", "ace_spade", "9_heart");
    // endRound was not called for this round. It is held here to look at its tricks after the next
    // start has replaced it.
    const RoundPtr unscored = data->currentRound();
    data->startRound(GameType::GALDS);
    EXPECT_TRUE(data->roundList().empty());
    EXPECT_NE(RoundUtils::getTricksByPlayerID(F, unscored.get()), nullptr) << "only finished rounds are trimmed";
}

TEST_F(GameDataManagerTest, DestroyedStoreIsInert) {
    data->startRound(GameType::NORMAL);
    // Gives the store a round and a hand, so that destroy has something to empty.
    data->setPlayingCards(card.hand({"ace_club"}));
    data->destroy();
    EXPECT_EQ(data->dispatcher(), nullptr);
    EXPECT_TRUE(data->playingCards().empty());
    EXPECT_EQ(data->currentState(), "");
    // There is no dispatcher to report through now, so the call has to pass without using it.
    data->setCurrentState(GameState::MOVE);
    EXPECT_FALSE(data->shouldRoundBeHalted());
    data->endRound();  // no referee: nothing scored, nothing crashes
    EXPECT_TRUE(data->gameTotalPoints().empty());
    data->init();  // usable again
    EXPECT_NE(data->dispatcher(), nullptr);
}

}  // namespace
}  // namespace vesk::game
