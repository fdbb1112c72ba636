/*
 * Checks that the round audit returns an empty string for a whole round and says what is wrong
 * with a spoiled one. The tests share a fixture that plays a full round from one deck. A table of
 * cases spoils a fresh round each time and looks for a piece of the returned text. Further tests
 * alter the deck after it has passed, and try the narrower check that is given one hand, the cards
 * in play and the round. Both checks tell cards apart by their record, not just by their id.
 */
#include "game/utils/RoundAudit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/support/TestDeck.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {
namespace {

const std::vector<std::string> kSeats{PlayerPositions::FIRST, PlayerPositions::SECOND, PlayerPositions::THIRD};

// A standard round played out: the deck in order, eight three-card tricks won by the seats in turn and the last
// two cards buried by FIRST; the game points given, in seat order.
struct PlayedRound {
    test::TestDeck deck;
    RoundPtr round = std::make_shared<RoundVO>(GameType::NORMAL);
    // One empty hand per seat: the eight tricks and the buried pair already hold all 26 cards, so
    // a card that a case puts here or into `aside` on top of them is one too many.
    std::vector<CardVector> hands = std::vector<CardVector>(3);
    CardVector aside;

    PlayedRound() {
        const auto& cards = deck.all();
        for (std::size_t t = 0; t < 8; ++t) {
            auto trick = std::make_shared<TrickVO>();
            for (std::size_t c = 0; c < 3; ++c) TrickUtils::addCard(kSeats[c], cards[t * 3 + c], trick.get());
            // The seat follows from the trick's number, not from the strength of the cards: FIRST
            // gets tricks 0, 3 and 6, SECOND 1, 4 and 7, THIRD 2 and 5. Trick 7 takes cards 21 to
            // 23, which leaves 24 and 25 to be buried.
            RoundUtils::addTrick(kSeats[t % 3], trick, round.get());
        }
        auto buried = std::make_shared<TrickVO>();
        for (std::size_t c = 24; c < 26; ++c) TrickUtils::addCard(kSeats[0], cards[c], buried.get());
        RoundUtils::addTrick(kSeats[0], buried, round.get());
        setGamePoints({4, -2, -2});
    }
    void setGamePoints(const std::vector<int>& points) {
        PairList list;
        for (std::size_t s = 0; s < 3; ++s) list.push_back(std::make_shared<foundation::KeyPairVO>(kSeats[s], points[s]));
        round->setRoundGamePoints(std::move(list));
    }
    std::string fault() const { return RoundAudit::fault({deck.all(), *round, kSeats, hands, aside}); }
};

struct AuditCase {
    const char* name;
    std::function<void(PlayedRound&)> spoil;
    const char* fault;  // a part of the fault, or "" for a whole round
};

class RoundAuditTable : public ::testing::TestWithParam<AuditCase> {};

TEST_P(RoundAuditTable, FindsWhatIsNotWhole) {
    PlayedRound played;
    GetParam().spoil(played);
    const std::string fault = played.fault();
    // An empty expectation needs an exact comparison: searching for "" succeeds in every string,
    // so the branch below would accept any fault at all.
    if (std::string(GetParam().fault).empty()) {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundAuditTable,
    ::testing::Values(
        AuditCase{"AWholeRound", [](PlayedRound&) {}, ""},
        AuditCase{"ACardStillInAHandAsWell", [](PlayedRound& p) { p.hands[1].push_back(p.deck["ace_club"]); },
                  "ace_club is in 2 places"},
        AuditCase{"ACardNowhere",
                  [](PlayedRound& p) {
                      // With the tricks released, ace_club in a hand is the one card left and the
                      // other 25 are missing. The expected text therefore leaves open which of
                      // them is reported.
                      RoundUtils::releaseTricks(p.round.get());
                      p.hands[0] = p.deck.hand({"ace_club"});
                  },
                  "is in 0 places"},
        AuditCase{"ACardOfAnotherDeck",
                  [](PlayedRound& p) { p.aside.push_back(std::make_shared<CardVO>("ace_club", "club", "ace")); },
                  "not a card of the deck"},
        AuditCase{"PointsThatDoNotSumToZero", [](PlayedRound& p) { p.setGamePoints({4, -2, 0}); }, "sum to 2"},
        AuditCase{"TheTableGameMayLoseTwoOverall",
                  [](PlayedRound& p) {
                      // Under this type the sum -2 - 2 + 2 = -2 is accepted, while the standard
                      // round above fails with 4 - 2 + 0 = 2.
                      p.round->setType(GameType::GALDS);
                      p.setGamePoints({-2, -2, 2});
                  },
                  ""},
        AuditCase{"ADeckThatIsNotWhole", [](PlayedRound& p) { p.deck = test::TestDeck(p.deck.hand({"ace_club"})); },
                  "not the deck of Vesk"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A deck that passed once is checked again: a card changed since, or another record in its place, is found.
TEST(RoundAuditDeck, ADeckChangedAfterItPassedFails) {
    PlayedRound played;
    ASSERT_EQ(played.fault(), "");
    // Asked twice, so that the changes below meet a deck that has passed before; an earlier result
    // must not hide them.
    ASSERT_EQ(played.fault(), "");
    const CardPtr ace = played.deck["ace_club"];
    struct Change {
        const char* name;
        std::function<void(CardVO&)> apply, undo;
    };
    const std::vector<Change> changes{
        {"points", [](CardVO& c) { c.setPoints(10); }, [](CardVO& c) { c.setPoints(11); }},
        {"suit", [](CardVO& c) { c.setSuit("spade"); }, [](CardVO& c) { c.setSuit("club"); }},
        {"rank", [](CardVO& c) { c.setType("king"); }, [](CardVO& c) { c.setType("ace"); }},
        {"id", [](CardVO& c) { c.setId("ace_spade"); }, [](CardVO& c) { c.setId("ace_club"); }}};
    for (const auto& change : changes) {
        // The change goes into the deck's own record and is undone before the next one, so each
        // failure has a single cause. The pass after the undo shows that a failure is not
        // remembered either.
        change.apply(*ace);
        EXPECT_NE(played.fault().find("not the deck of Vesk"), std::string::npos) << change.name;
        change.undo(*ace);
        EXPECT_EQ(played.fault(), "") << change.name;
    }
    // One record twice in place of another is no deck of Vesk; a lookalike in a record's place makes a deck of
    // Vesk, but the record that the round holds is then none of its cards.
    CardVector cards = played.deck.all();
    // `cards` is a separate list of the same records: replacing an entry in it leaves
    // `played.deck` whole, which the last check of this test confirms.
    const auto king = std::find(cards.begin(), cards.end(), played.deck["king_club"]);
    const CardPtr playedKing = *king;
    *king = ace;
    EXPECT_NE(RoundAudit::fault({cards, *played.round, kSeats, played.hands, played.aside}).find("not the deck of Vesk"),
              std::string::npos);
    *king = std::make_shared<CardVO>("king_club", "club", "king", nullptr, playedKing->points());
    // The lookalike has the king's id, suit, rank and points, so the deck itself passes and the
    // fault comes from the round's king, which is another record.
    EXPECT_EQ(RoundAudit::fault({cards, *played.round, kSeats, played.hands, played.aside}),
              "king_club is not a card of the deck");
    EXPECT_EQ(played.fault(), "");
}

TEST(RoundAuditSeat, ACardPlayedButStillHeldIsInTwoPlaces) {
    PlayedRound played;
    // Leaves just the hand and the cards in play to compare. The other 23 cards are then nowhere
    // to be seen, which this check accepts, unlike the audit of a full round.
    RoundUtils::releaseTricks(played.round.get());
    const CardVector hand = played.deck.hand({"ace_club", "king_club"});
    PairList inPlay{std::make_shared<foundation::KeyPairVO>(kSeats[1], played.deck["10_club"])};
    EXPECT_EQ(RoundAudit::seatFault(played.deck.all(), hand, inPlay, played.round.get(), kSeats), "");
    inPlay.push_back(std::make_shared<foundation::KeyPairVO>(kSeats[2], played.deck["king_club"]));
    EXPECT_EQ(RoundAudit::seatFault(played.deck.all(), hand, inPlay, played.round.get(), kSeats),
              "king_club is in two places");
    const CardVector foreign{std::make_shared<CardVO>("ace_club", "club", "ace")};
    EXPECT_EQ(RoundAudit::seatFault(played.deck.all(), foreign, {}, nullptr, kSeats), "ace_club is not a card of the deck");
}

}  // namespace
}  // namespace vesk::game
