/*
 * Checks how a computer player bids and which two cards it buries, using fixed hands whose weights
 * can be added up by hand. A hand is built from card ids and given to getDecission, which returns
 * the id of the bid; countStandardWeight and countVeskWeight then report on the hand of that last
 * call, so they are read after it. diggCards works on its own with ten cards and returns the two
 * to bury. Chance enters when several pairs are equally good, and the last test scripts the random
 * source to show that each such pair gets the same share.
 */
#include "bot/DecissionMaker.hpp"

#include <gtest/gtest.h>

#include "BotTestSupport.hpp"

namespace vesk::bot {
namespace {

using testing::ids;

// The place in the bidding order, passed to getDecission as text. It adds to the standard weight:
// nothing for FIRST, 5 for SECOND and 10 for THIRD, which is the dealer in the cases below.
const std::string FIRST = "CurrentHand.FIRST";
const std::string SECOND = "CurrentHand.SECOND";
const std::string THIRD = "CurrentHand.THIRD";

// gtest builds a new fixture for each test, so no bid carries over from one test to the next.
// Within a test the one maker is used again and again, and each call must give its result from its
// own arguments.
class DecissionMakerTest : public ::testing::Test {
protected:
    game::test::TestDeck deck;
    DecissionMaker maker;
};

struct BidCase {
    const char* name;
    std::vector<std::string> hand;
    std::string bidHand;
    // Whether the little contract may be bid. The same hand must pass without it and bid
    // take_little_vesk with it.
    bool mazaVesk;
    const char* expected;
};

// The two limits differ at the edge: vesk needs a weight above 100, while the standard contract is
// taken from 80 on. The hands therefore sit exactly on a limit or one step of 5 below it.
TEST_F(DecissionMakerTest, BidsByWeightAtTheThresholds) {
    const std::vector<std::string> fourQueensTwoJacks = {"queen_club", "queen_spade", "queen_heart",
                                                         "queen_diamond", "jack_club", "jack_spade", "9_club",
                                                         "king_heart"};
    // Vesk weight 4 x 20 + 15 + 5 (an ace of two) = 100: not above the threshold; standard weight 110.
    const std::vector<std::string> veskHundred = {"queen_club", "queen_spade", "queen_heart", "queen_diamond",
                                                  "jack_club", "9_diamond", "ace_spade", "king_spade"};
    // Standard weight 2 x 20 + 15 + 2 x 10 = 75 with five trumps, plus an ace of two (+5) = 80.
    const std::vector<std::string> standardEighty = {"queen_club", "queen_spade", "jack_club", "9_diamond",
                                                     "8_diamond", "ace_spade", "king_spade", "9_heart"};
    // The hand above with its ace of spades changed for the 9: 2 x 20 + 15 + 2 x 10 = 75, still
    // with five trumps. It is one step short in the first hand and reaches 80 in the second.
    const std::vector<std::string> standardSeventyFive = {"queen_club", "queen_spade", "jack_club", "9_diamond",
                                                          "8_diamond", "king_spade", "9_spade", "9_heart"};
    // Four trumps (80) and three aces (10 + 10 + 5): rejected unless the dealer weighs it (115).
    const std::vector<std::string> fourTrumps = {"queen_club", "queen_spade", "queen_heart", "queen_diamond",
                                                 "ace_club", "ace_spade", "ace_heart", "king_heart"};
    // No queen, no jack, four low diamonds, short low plain suits: the little contract's hand.
    const std::vector<std::string> littleHand = {"king_club", "9_club", "king_spade", "9_spade",
                                                 "9_diamond", "8_diamond", "7_diamond", "king_diamond"};
    // The four-trump rows show that the number of trumps is judged apart from the weight. In the
    // second hand that hand would weigh 80 + 25 + 5 = 110, far above 80, and still passes; the
    // third hand is where four trumps are enough.
    const std::vector<BidCase> cases = {
        {"four queens and two jacks: vesk", fourQueensTwoJacks, FIRST, false, "take_vesk"},
        {"vesk weight exactly 100: no vesk", veskHundred, FIRST, false, "take_cards"},
        {"standard weight exactly 80: take the cards", standardEighty, FIRST, false, "take_cards"},
        {"standard weight 75: pass", standardSeventyFive, FIRST, false, "pass_turn"},
        {"75 plus 5 in the second hand: take the cards", standardSeventyFive, SECOND, false, "take_cards"},
        {"four trumps, first hand: pass", fourTrumps, FIRST, false, "pass_turn"},
        {"four trumps, second hand: pass", fourTrumps, SECOND, false, "pass_turn"},
        {"four trumps, the dealer weighs them", fourTrumps, THIRD, false, "take_cards"},
        {"a little-contract hand without the option: pass", littleHand, FIRST, false, "pass_turn"},
        {"a little-contract hand with the option", littleHand, FIRST, true, "take_little_vesk"},
        {"a hand with a jack never plays the little contract", standardSeventyFive, FIRST, true, "pass_turn"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maker.getDecission(deck.hand(c.hand), c.bidHand, c.mazaVesk), c.expected) << c.name;
    }
}

// The weight depends on the bidding hand given to the last getDecission call, so each count
// directly follows its own bid: 75, then 80, then 85 for the same eight cards.
TEST_F(DecissionMakerTest, StandardWeightByBiddingHand) {
    const auto hand = deck.hand({"queen_club", "queen_spade", "jack_club", "9_diamond", "8_diamond", "king_spade",
                                 "9_spade", "9_heart"});
    maker.getDecission(hand, FIRST, false);
    const auto first = maker.countStandardWeight();
    EXPECT_EQ(first, 75);
    maker.getDecission(hand, SECOND, false);
    EXPECT_EQ(maker.countStandardWeight(), first + 5);
    maker.getDecission(hand, THIRD, false);
    EXPECT_EQ(maker.countStandardWeight(), first + 10);
}

// The four spades are the plain suit in question. In the first two hands four trumps would be
// rejected anyway, so THIRD is the telling case: there a four-trump hand can be taken, and the
// long suit alone turns it down.
TEST_F(DecissionMakerTest, AFourCardPlainSuitRejectsTheStandardContractWhateverElse) {
    const auto hand = deck.hand({"queen_club", "queen_spade", "queen_heart", "queen_diamond", "ace_spade",
                                 "10_spade", "king_spade", "9_spade"});
    for (const auto& bidHand : {FIRST, SECOND, THIRD}) {
        EXPECT_EQ(maker.getDecission(hand, bidHand, false), "pass_turn") << bidHand;
        // A rejected hand weighs minus MAX_POINTS instead of its sum, which keeps it under the
        // bidding limit whatever its cards would add.
        EXPECT_EQ(maker.countStandardWeight(), -DecissionMaker::MAX_POINTS) << bidHand;
    }
}

// The four queens and the jack alone make 4 x 20 + 15 = 95 with three aces beside them, but that
// is five trumps. The hand weighed at exactly 100 in the bidding test has six, its sixth being the
// 9 of diamonds.
TEST_F(DecissionMakerTest, VeskWeightNeedsSixTrumps) {
    maker.getDecission(deck.hand({"queen_club", "queen_spade", "queen_heart", "queen_diamond", "jack_club",
                                  "ace_club", "ace_spade", "ace_heart"}),
                       FIRST, false);
    EXPECT_EQ(maker.countVeskWeight(), -DecissionMaker::MAX_POINTS);
}

struct BurialCase {
    const char* name;
    std::vector<std::string> hand;  // ten cards in the seat's sorted order
    std::vector<std::string> buried;
};

// With the usual card points (ace 11, 10 10, king 4, 9 0) the plain-card cases can be added up. A
// lone spade ace beside the king of clubs would make 15 but is held back, which leaves the king
// and the 9. In the tie, ace and 10 of clubs make 21, as do ace of clubs and 10 of spades, and the
// single suit decides.
TEST_F(DecissionMakerTest, BuriesByTheNumberOfTrumps) {
    const std::vector<BurialCase> cases = {
        {"ten trumps: the 7 and then the 8 of diamonds",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_diamond",
          "9_diamond", "8_diamond", "7_diamond"},
         {"7_diamond", "8_diamond"}},
        {"nine trumps: the plain card, then the weakest trump",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_diamond",
          "9_diamond", "8_diamond", "ace_heart"},
         {"ace_heart", "8_diamond"}},
        {"eight trumps: both plain cards in hand order",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_diamond",
          "9_diamond", "9_club", "king_heart"},
         {"9_club", "king_heart"}},
        {"seven trumps, one plain suit: the two with most points, higher first",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_diamond",
          "10_heart", "king_heart", "ace_heart"},
         {"ace_heart", "10_heart"}},
        {"ace and king of clubs with two 9s: nothing kept aside, the best pair",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "ace_club",
          "king_club", "9_spade", "9_heart"},
         {"ace_club", "king_club"}},
        {"a lone second ace is kept: the king of clubs and the 9 of spades",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_diamond",
          "king_club", "ace_spade", "9_spade"},
         {"king_club", "9_spade"}},
        {"of an ace and a 10 of one suit the 10 is kept",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "king_club",
          "9_club", "ace_heart", "10_heart"},
         {"king_club", "ace_heart"}},
        {"a pair of one suit wins a tie of points",
         {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond", "ace_club",
          "10_club", "9_club", "10_spade"},
         {"ace_club", "10_club"}},
    };
    for (const auto& c : cases) {
        const auto hand = deck.hand(c.hand);
        const auto before = ids(hand);
        // The ids are compared as ordered lists, so the right two cards in the wrong order fail as
        // well.
        EXPECT_EQ(ids(maker.diggCards(hand)), c.buried) << c.name;
        EXPECT_EQ(ids(hand), before) << c.name << ": the hand is not changed";
    }
}

// Three kings of three suits: every pair weighs 8 and none shares a suit, so each pair is equally likely.
TEST_F(DecissionMakerTest, EqualPairsAreBuriedWithEqualChance) {
    const auto hand = deck.hand({"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_diamond", "10_diamond",
                                 "king_diamond", "king_club", "king_spade", "king_heart"});
    const std::vector<std::vector<std::string>> pairs = {
        {"king_club", "king_spade"}, {"king_club", "king_heart"}, {"king_spade", "king_heart"}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Both ends of each third are tried. For the second pair the draws are 1/3 and just under
        // 2/3; multiplied by three pairs they give 1 and almost 2, and both must choose index 1.
        for (double draw : {i / 3.0, (i + 1) / 3.0 - 1e-12}) {
            // Made anew for each draw and alive during diggCards, because its destructor puts the
            // previous random source back.
            testing::ScriptedDraws draws({draw});
            EXPECT_EQ(ids(maker.diggCards(hand)), pairs[i]) << "draw " << draw;
            // One draw settles the whole pair. Drawing the two cards one by one would take more
            // and shift the draws of all later choices.
            EXPECT_EQ(draws.taken(), 1u);
        }
    }
}

}  // namespace
}  // namespace vesk::bot
