/*
 * Checks how the referee turns a round into one game-point amount per seat and a list of winners.
 * Most cases build a round with makeRound from a type, tricks per seat and card points per seat,
 * name the declarer's seat index through makeRoles, call countGamePoints and then read
 * currentPointList and currentWinnerList. The GamePoints cases also ask the score table directly,
 * without a round. Where one referee counts several rounds, the point is what a count replaces,
 * clears or leaves alone.
 */
#include "game/referee/VeskReferee.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/fixtures/RoundBuilder.hpp"
#include "game/referee/GamePoints.hpp"
#include "game/utils/RoundUtils.hpp"

namespace vesk::game {
namespace {

using testing::makeRoles;
using testing::makeRound;

// Unwraps the ints in list order, so position 0, 1 or 2 in the result is the seat index and a
// whole count compares with one vector.
std::vector<int> amounts(const PairList& points) {
    std::vector<int> out;
    for (const auto& pair : points) out.push_back(RoundUtils::intOf(pair.get()));
    return out;
}

std::vector<std::string> seatsOf(const PairList& pairs) {
    std::vector<std::string> out;
    for (const auto& pair : pairs) out.push_back(pair->id());
    return out;
}

// The seat ids in index order: makeRoles(0) makes F the declarer, and the trick and point vectors
// follow the same order.
const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// One row of expected amounts. A defender amount is what each of the two defenders gets, so
// declarer plus twice defender is 0 in every row, as in -8 + 2 * 4.
struct BandCase {
    unsigned declarerPoints;
    int standardDeclarer;
    int standardDefender;
    int veskDeclarer;
    int veskDefender;
};

class ScoringBandTest : public ::testing::TestWithParam<BandCase> {};

// Every band edge of both declarer contracts, scored through the referee on a real round record:
// the declarer (SECOND) holds D card points and the two defenders 120 - D between them.
TEST_P(ScoringBandTest, DeclarerAndDefenderAmounts) {
    const auto& c = GetParam();
    const int d = static_cast<int>(c.declarerPoints);
    // Subtracting the half keeps the odd point: D=1 leaves 119, dealt as 59 and 60.
    const int o = 120 - d;
    for (const bool vesk : {false, true}) {
        // The tricks stay at 2, 3, 3 for every D, even D=0, so only card points can move a case
        // from one band to another.
        auto round = makeRound(vesk ? GameType::VESK : GameType::NORMAL, {2, 3, 3}, {o / 2, d, o - o / 2});
        VeskReferee referee;
        referee.countGamePoints(round.get(), false, makeRoles(1));
        const int declarer = vesk ? c.veskDeclarer : c.standardDeclarer;
        const int defender = vesk ? c.veskDefender : c.standardDefender;
        // Defenders are scored on their joint points. At D=60 each holds 30 and still gets the 2
        // due for 60 in a standard round, not the -1 due for 30.
        EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{defender, declarer, defender}))
            << (vesk ? "vesk" : "standard") << " D=" << d;
        // The declarer needs more than half of the 120 points: 61 wins alone, while 60 gives the
        // win to both defenders.
        const std::vector<std::string> winners = d > 60 ? std::vector<std::string>{S} : std::vector<std::string>{F, T};
        EXPECT_EQ(seatsOf(referee.currentWinnerList()), winners) << "D=" << d;
    }
}

// The rows pair the last value of one band with the first of the next: 0 | 1 to 29 | 30 to 60 | 61
// to 90 | 91 to 119 | 120. A vesk round moves the declarer's amount 8 further from zero, so 2
// becomes 10 and -4 becomes -12.
INSTANTIATE_TEST_SUITE_P(Edges, ScoringBandTest,
                         ::testing::Values(BandCase{0, -8, 4, -16, 8}, BandCase{1, -6, 3, -14, 7},
                                           BandCase{29, -6, 3, -14, 7}, BandCase{30, -4, 2, -12, 6},
                                           BandCase{60, -4, 2, -12, 6}, BandCase{61, 2, -1, 10, -5},
                                           BandCase{90, 2, -1, 10, -5}, BandCase{91, 4, -2, 12, -6},
                                           BandCase{119, 4, -2, 12, -6}, BandCase{120, 6, -3, 14, -7}));

// Each side's own band edges, straight from the table class (the defenders' 59/60 edge differs from the
// declarer's 60/61 edge).
TEST(GamePointsTest, DefenderBandsByTheirOwnPoints) {
    struct Row {
        unsigned o;
        int standard;
        int vesk;
    };
    for (const Row& r : {Row{0, -3, -7}, Row{1, -2, -6}, Row{29, -2, -6}, Row{30, -1, -5}, Row{59, -1, -5},
                         Row{60, 2, 6}, Row{90, 2, 6}, Row{91, 3, 7}, Row{119, 3, 7}, Row{120, 4, 8}, Row{121, 0, 0}}) {
        // The cap stops the unsigned subtraction from wrapping for the row with 121, which passes
        // 0 for the declarer. That row expects 0 because 121 lies outside every band.
        EXPECT_EQ(GamePoints::getPointsForNormalGame("mazais", 120 - std::min(r.o, 120u), r.o), r.standard) << r.o;
        EXPECT_EQ(GamePoints::getPointsForVeskGame("mazais", 120 - std::min(r.o, 120u), r.o), r.vesk) << r.o;
    }
    EXPECT_EQ(GamePoints::getPointsForNormalGame("lielais", 121, 0), 0);
}

// Whatever the split of the 120 card points, a standard or vesk round's three amounts sum to zero.
TEST(GamePointsTest, DeclarerContractsAreZeroSumForEverySplit) {
    for (unsigned d = 0; d <= 120; ++d) {
        const unsigned o = 120 - d;
        // The defender amount counts twice because both defenders receive it in full: d=91 and
        // o=29 give 4 + 2 * -2 = 0 in a standard round.
        EXPECT_EQ(GamePoints::getPointsForNormalGame("lielais", d, o) + 2 * GamePoints::getPointsForNormalGame("mazais", d, o), 0)
            << d;
        EXPECT_EQ(GamePoints::getPointsForVeskGame("lielais", d, o) + 2 * GamePoints::getPointsForVeskGame("mazais", d, o), 0)
            << d;
        // And through the referee, with the defenders' points split unevenly and the declarer in each seat.
        for (int declarer = 0; declarer < 3; ++declarer) {
            // The modulo seats the defenders after the declarer: declarer 2 puts them at 0 and 1.
            // With d=1 they hold 39 and 80, which keeps the total at 120.
            std::vector<int> points(3, 0);
            points[static_cast<std::size_t>(declarer)] = static_cast<int>(d);
            points[static_cast<std::size_t>((declarer + 1) % 3)] = static_cast<int>(o / 3);
            points[static_cast<std::size_t>((declarer + 2) % 3)] = static_cast<int>(o - o / 3);
            for (const auto& type : {GameType::NORMAL, GameType::VESK}) {
                auto round = makeRound(type, {3, 3, 2}, points);
                VeskReferee referee;
                referee.countGamePoints(round.get(), false, makeRoles(declarer));
                const auto a = amounts(referee.currentPointList());
                // Stops the test before the indexing below, which would read past the end if the
                // referee returned an empty list, as it does for a type it doesn't know.
                ASSERT_EQ(a.size(), 3u);
                EXPECT_EQ(a[0] + a[1] + a[2], 0) << type << " D=" << d;
            }
        }
    }
}

// This contract turns on whether the declarer took a trick. With none, FIRST gets 10 and the
// others -5 each; with one, FIRST gets -12 and the others 6 each.
TEST(VeskRefereeTest, LittleContractWithAndWithoutATrick) {
    VeskReferee referee;
    auto clean = makeRound(GameType::MAZA_VESK, {0, 5, 3}, {0, 70, 50});
    referee.countGamePoints(clean.get(), false, makeRoles(0));
    EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{10, -5, -5}));
    EXPECT_EQ(seatsOf(referee.currentWinnerList()), (std::vector<std::string>{F}));

    // A single trick in the whole round is enough to lose. The referee is the one used above, so
    // these amounts must fully replace 10, -5, -5.
    auto caught = makeRound(GameType::MAZA_VESK, {1, 0, 0}, {11, 0, 0});
    referee.countGamePoints(caught.get(), false, makeRoles(0));
    EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{-12, 6, 6}));
    EXPECT_EQ(seatsOf(referee.currentWinnerList()), (std::vector<std::string>{S, T}));
}

// One table round with its expected result. The name becomes part of the test's name, so it must
// be unique in the table and hold only letters, digits or underscores.
struct GaldsCase {
    const char* name;
    std::vector<unsigned> tricks;
    std::vector<int> points;
    std::vector<int> amounts;
    std::vector<std::string> winners;
};

class GaldsTest : public ::testing::TestWithParam<GaldsCase> {};

TEST_P(GaldsTest, LosersByTricksThenCardPoints) {
    const auto& c = GetParam();
    auto round = makeRound(GameType::GALDS, c.tricks, c.points);
    VeskReferee referee;
    referee.countGamePoints(round.get(), false, makeRoles(-1));
    EXPECT_EQ(amounts(referee.currentPointList()), c.amounts);
    EXPECT_EQ(seatsOf(referee.currentWinnerList()), c.winners);
}

// In TwoLosers, FIRST and SECOND tie on three tricks, so the highest card points, 45, decide.
// FIRST and THIRD lose 2 each, though THIRD took the fewest tricks. Amounts here need not sum to
// zero: that case gives -2. When all three lose, everyone gets 0 and nobody wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaldsTest,
    ::testing::Values(GaldsCase{"OneLoserByTricks", {4, 2, 2}, {60, 20, 20}, {-4, 2, 2}, {S, T}},
                      // Tied on tricks: the most card points of all three seats decide, not only of the tied ones.
                      GaldsCase{"TieBrokenByPointsOfAllSeats", {3, 3, 2}, {30, 40, 50}, {2, 2, -4}, {F, S}},
                      GaldsCase{"TwoLosers", {3, 3, 2}, {45, 30, 45}, {-2, 2, -2}, {S}},
                      GaldsCase{"ThreeLosers", {3, 3, 2}, {40, 40, 40}, {0, 0, 0}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(VeskRefereeTest, UnknownTypeGivesEmptyListsAndMissingRoundKeepsThePrevious) {
    VeskReferee referee;
    EXPECT_TRUE(referee.currentPointList().empty());
    auto round = makeRound(GameType::NORMAL, {3, 3, 2}, {61, 30, 29});
    referee.countGamePoints(round.get(), false, makeRoles(0));
    // Copies the list but shares its pairs, so the last check fails if a later count writes new
    // amounts into pairs that are already handed out.
    const PairList stored = referee.currentPointList();
    // A null round is no count at all: the earlier 2, -1, -1 stays, unlike the unknown type below,
    // which empties both lists.
    referee.countGamePoints(nullptr, false, makeRoles(0));
    EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{2, -1, -1}));

    auto odd = makeRound("whist", {3, 3, 2}, {61, 30, 29});
    referee.countGamePoints(odd.get(), false, makeRoles(0));
    EXPECT_TRUE(referee.currentPointList().empty());
    EXPECT_TRUE(referee.currentWinnerList().empty());
    // The list kept from the first count is unchanged by later counts.
    EXPECT_EQ(amounts(stored), (std::vector<int>{2, -1, -1}));
}

TEST(VeskRefereeTest, ACountLeavesThePointsOfAnEarlierCountThatSomeoneHoldsAsTheyWere) {
    VeskReferee referee;
    auto first = makeRound(GameType::NORMAL, {3, 3, 2}, {61, 30, 29});
    referee.countGamePoints(first.get(), false, makeRoles(0));
    // Only SECOND's amount is held on to; the other two are let go.
    const auto held = referee.currentPointList()[1];
    // This round gives SECOND 6, so a held pair that was reused for the new count would read 6
    // instead of -1.
    auto second = makeRound(GameType::MAZA_VESK, {1, 0, 0}, {11, 0, 0});
    referee.countGamePoints(second.get(), false, makeRoles(0));
    EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{-12, 6, 6}));
    EXPECT_EQ(seatsOf(referee.currentPointList()), (std::vector<std::string>{F, S, T}));
    EXPECT_EQ(held->id(), S);
    EXPECT_EQ(RoundUtils::intOf(held.get()), -1);
    // A count that scores nobody leaves no amount over; the next one scores every seat anew.
    auto odd = makeRound("whist", {3, 3, 2}, {61, 30, 29});
    referee.countGamePoints(odd.get(), false, makeRoles(0));
    EXPECT_TRUE(referee.currentPointList().empty());
    // Follows an empty count on purpose: all three seats must be back, in seat order, with nothing
    // carried over from before.
    auto table = makeRound(GameType::GALDS, {4, 2, 2}, {60, 20, 20});
    referee.countGamePoints(table.get(), false, makeRoles(-1));
    EXPECT_EQ(amounts(referee.currentPointList()), (std::vector<int>{-4, 2, 2}));
    EXPECT_EQ(seatsOf(referee.currentPointList()), (std::vector<std::string>{F, S, T}));
}

TEST(VeskRefereeTest, EarlyEndOnlyForALittleContractWhoseDeclarerTookATrick) {
    VeskReferee referee;
    auto taken = makeRound(GameType::MAZA_VESK, {1, 0, 0}, {0, 0, 0});
    // The trick belongs to SECOND, so with FIRST as declarer the round goes on. An empty declarer
    // id ends nothing either, even on the round where FIRST has a trick.
    auto clean = makeRound(GameType::MAZA_VESK, {0, 1, 0}, {0, 0, 0});
    EXPECT_TRUE(referee.isGameEnded(GameType::MAZA_VESK, taken.get(), F));
    EXPECT_FALSE(referee.isGameEnded(GameType::MAZA_VESK, clean.get(), F));
    EXPECT_FALSE(referee.isGameEnded(GameType::MAZA_VESK, taken.get(), ""));
    for (const auto& type : {GameType::NORMAL, GameType::VESK, GameType::GALDS}) {
        EXPECT_FALSE(referee.isGameEnded(type, taken.get(), F)) << type;
    }
}

}  // namespace
}  // namespace vesk::game
