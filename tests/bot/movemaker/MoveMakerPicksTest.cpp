// The one-card picks the policies make in place of a filtered list: each must give the card (and take the
// draws) that the pick of the list gives.

#include <gtest/gtest.h>

#include "../BotTestSupport.hpp"
#include "bot/movemaker/AbstractBotMoveMaker.hpp"

namespace vesk::bot {
namespace {

using testing::ids;

// The using-declarations make the base's pick functions public, so the tests can call them
// directly. The fixture holds a probe by value, so the base must stay free of pure virtual
// functions, or this class has to override them.
class PicksProbe : public AbstractBotMoveMaker {
public:
    using AbstractBotMoveMaker::firstOf;
    using AbstractBotMoveMaker::getBestAttackingCard;
    using AbstractBotMoveMaker::getLeastPointCard;
    using AbstractBotMoveMaker::getLeastPointCards;
    using AbstractBotMoveMaker::getMostPointCard;
    using AbstractBotMoveMaker::getMostPointCards;
    using AbstractBotMoveMaker::getLeastPointOfLongSuits;
    using AbstractBotMoveMaker::getNeedlesCards;
    using AbstractBotMoveMaker::getNonThurpCardsWhereCardsCountBiggerEqualAs;
    using AbstractBotMoveMaker::getStrongestOfLongSuits;
    using AbstractBotMoveMaker::getPlatie;
    using AbstractBotMoveMaker::getStrongestCard;
    using AbstractBotMoveMaker::getStrongestPlatie;
    using AbstractBotMoveMaker::getTrumphAttackingCard;
    using AbstractBotMoveMaker::getTrumphAttackingCardOf;
    using AbstractBotMoveMaker::getTrumphs;
    using AbstractBotMoveMaker::getWeakestThrump;
    using AbstractBotMoveMaker::getWeakestThrumpOf;
    using AbstractBotMoveMaker::randomLeastPointCard;
    using AbstractBotMoveMaker::randomNeedlesCard;
    using AbstractBotMoveMaker::randomOf;
};

// GoogleTest builds a new fixture for each test, so no test sees a maker that another one has
// used. The deck is declared before the maker and therefore outlives it.
class MoveMakerPicksTest : public ::testing::Test {
protected:
    // The maker is initialised with cards of the same deck that the hands are drawn from.
    void SetUp() override { maker.init(deck.all()); }
    // A hand of the listed cards; "-" stands for a missing card.
    game::CardVector hand(const std::vector<std::string>& list) const {
        // Order is kept and a missing card keeps its place as a null pointer: {"-", "jack_club"}
        // gives two slots, the first one null. The picks have to step over such slots.
        game::CardVector out;
        for (const auto& id : list) out.push_back(id == "-" ? nullptr : deck[id]);
        return out;
    }
    // Turns a null pick into text, so a table row can expect "no card" in the same column as a
    // card id.
    std::string idOf(const game::CardPtr& card) const { return card ? card->id() : "(none)"; }

    game::test::TestDeck deck;
    PicksProbe maker;
};

struct PointCase {
    std::vector<std::string> hand;
    std::string least, most;  // the first card of the fewest and of the most points
};

TEST_F(MoveMakerPicksTest, FirstOfTheFewestAndMostPointsIsTheFirstOfTheirLists) {
    // Ties go to the earlier card. In the first hand 9_club and 9_heart tie for the fewest points
    // and 9_club is expected; in the second the two aces tie for the most and ace_club is
    // expected. Hands that are empty or hold just a null slot must yield no card.
    const std::vector<PointCase> table = {
        {{"king_heart", "9_club", "queen_club", "9_heart"}, "9_club", "king_heart"},
        {{"ace_club", "10_spade", "ace_heart"}, "10_spade", "ace_club"},
        {{"-", "jack_club", "-", "7_diamond"}, "7_diamond", "jack_club"},
        {{"queen_spade"}, "queen_spade", "queen_spade"},
        {{"-"}, "(none)", "(none)"},
        {{}, "(none)", "(none)"},
    };
    for (const auto& c : table) {
        const auto cards = hand(c.hand);
        SCOPED_TRACE(::testing::PrintToString(c.hand));
        // The ids pin the right answer, and the two checks below pin agreement with the list
        // version. Agreement alone would still hold if both versions went wrong in the same way.
        EXPECT_EQ(idOf(maker.getLeastPointCard(cards)), c.least);
        EXPECT_EQ(idOf(maker.getMostPointCard(cards)), c.most);
        EXPECT_EQ(maker.getLeastPointCard(cards), maker.firstOf(maker.getLeastPointCards(cards)));
        EXPECT_EQ(maker.getMostPointCard(cards), maker.firstOf(maker.getMostPointCards(cards)));
    }
}

// Each random pick runs twice on the same scripted number, once through the list and once in
// place. The number of draws is compared too, because a pick that took one draw more or less would
// shift the later random choices of a game.
TEST_F(MoveMakerPicksTest, RandomPicksDrawAsThePickOfTheList) {
    const std::vector<std::vector<std::string>> hands = {
        {"9_club", "king_heart", "9_heart", "7_diamond", "ace_club"},
        {"king_club", "-", "9_spade", "king_heart", "jack_heart", "9_heart"},
        {"ace_club", "queen_club"},  // one candidate each: no draw
        {"jack_club", "queen_heart"},  // no needless card
    };
    std::vector<game::CardVector> lists;
    for (const auto& h : hands) lists.push_back(hand(h));
    lists.push_back(deck.all());  // more cards than the pick keeps on the stack
    for (const auto& cards : lists) {
        SCOPED_TRACE(::testing::PrintToString(ids(cards)));
        // With equal shares, three candidates map 0.0 and 0.3 to the first, 0.6 to the second (0.6
        // * 3 = 1.8) and 0.99 to the third (2.97).
        for (const double draw : {0.0, 0.3, 0.6, 0.99}) {
            game::CardPtr fromList, inPlace;
            std::size_t listDraws = 0, placeDraws = 0;
            {
                // Each pick gets its own scope and script, so taken() counts that pick alone and
                // two scripts are never alive together. The count is copied out before the scope
                // ends.
                testing::ScriptedDraws draws({draw});
                fromList = maker.randomOf(maker.getLeastPointCards(cards));
                listDraws = draws.taken();
            }
            {
                testing::ScriptedDraws draws({draw});
                inPlace = maker.randomLeastPointCard(cards);
                placeDraws = draws.taken();
            }
            EXPECT_EQ(idOf(inPlace), idOf(fromList)) << "least points, draw " << draw;
            EXPECT_EQ(placeDraws, listDraws);
            {
                testing::ScriptedDraws draws({draw});
                // For the hand without a needless card the list is empty, so this also compares
                // what both ways do when there is nothing to choose from.
                fromList = maker.randomOf(maker.getNeedlesCards(cards));
                listDraws = draws.taken();
            }
            {
                testing::ScriptedDraws draws({draw});
                inPlace = maker.randomNeedlesCard(cards);
                placeDraws = draws.taken();
            }
            EXPECT_EQ(idOf(inPlace), idOf(fromList)) << "needless, draw " << draw;
            EXPECT_EQ(placeDraws, listDraws);
        }
    }
}

struct TrumpCase {
    std::vector<std::string> hand;
    std::string weakest, strongestPlatie;
};

TEST_F(MoveMakerPicksTest, TrumpPicksAreThePicksOfTheTrumpLists) {
    // Trumps here are the queens, the jacks and the diamonds. In the second hand 10_diamond is the
    // weakest, below ace_diamond and jack_diamond, and the third puts king_diamond below
    // 10_diamond. The ace_heart of the first hand is no trump, so that row has no strongest point
    // diamond.
    const std::vector<TrumpCase> table = {
        {{"queen_club", "9_diamond", "ace_heart", "jack_spade", "7_diamond"}, "7_diamond", "(none)"},
        {{"ace_diamond", "-", "queen_club", "jack_diamond", "10_diamond"}, "10_diamond", "ace_diamond"},
        {{"king_diamond", "10_diamond"}, "king_diamond", "10_diamond"},
        {{"ace_club", "king_heart"}, "(none)", "(none)"},
        {{}, "(none)", "(none)"},
    };
    for (const auto& c : table) {
        const auto cards = hand(c.hand);
        SCOPED_TRACE(::testing::PrintToString(c.hand));
        EXPECT_EQ(idOf(maker.getWeakestThrumpOf(cards)), c.weakest);
        EXPECT_EQ(maker.getWeakestThrumpOf(cards), maker.getWeakestThrump(maker.getTrumphs(cards)));
        EXPECT_EQ(idOf(maker.getStrongestPlatie(cards)), c.strongestPlatie);
        EXPECT_EQ(maker.getStrongestPlatie(cards), maker.getStrongestCard(maker.getPlatie(cards)));
        // The table holds no card for this pick, so agreement with the list version is what is
        // checked.
        EXPECT_EQ(maker.getTrumphAttackingCardOf(cards), maker.getTrumphAttackingCard(maker.getTrumphs(cards)));
        // With a trump in hand the best attacking card is expected to be the weakest trump.
        // Without one the table has no card to compare with.
        if (c.weakest != "(none)") {
            EXPECT_EQ(idOf(maker.getBestAttackingCard(cards)), c.weakest);
        }
    }
}

struct LongSuitCase {
    std::vector<std::string> hand;
    // Lower limit on the plain cards held in a suit; trumps of that suit's name do not count
    // towards it.
    unsigned count;
    std::string strongest, least;
};

TEST_F(MoveMakerPicksTest, LongSuitPicksAreThePicksOfTheLongSuitList) {
    // The first two rows share a hand with three plain clubs, as queen_club is a trump: a count of
    // 3 accepts the suit and 4 rejects it. In the third row both suits qualify, yet king_spade is
    // the strongest although ace_heart is present, so the earlier card is not displaced by one of
    // another plain suit. In the fourth jack_club is left out, which makes king_heart the card
    // with the fewest points.
    const std::vector<LongSuitCase> table = {
        {{"ace_club", "9_club", "king_club", "10_heart", "queen_club"}, 3, "ace_club", "9_club"},
        {{"ace_club", "9_club", "king_club", "10_heart", "queen_club"}, 4, "(none)", "(none)"},
        {{"king_spade", "10_heart", "-", "9_spade", "ace_heart"}, 2, "king_spade", "9_spade"},
        {{"10_spade", "king_heart", "jack_club"}, 1, "10_spade", "king_heart"},
        {{}, 1, "(none)", "(none)"},
    };
    for (const auto& c : table) {
        const auto cards = hand(c.hand);
        // The count is part of the trace because the same hand appears with two counts.
        SCOPED_TRACE(::testing::PrintToString(c.hand) + " count " + std::to_string(c.count));
        const auto list = maker.getNonThurpCardsWhereCardsCountBiggerEqualAs(c.count, cards);
        EXPECT_EQ(idOf(maker.getStrongestOfLongSuits(c.count, cards)), c.strongest);
        EXPECT_EQ(maker.getStrongestOfLongSuits(c.count, cards), maker.getStrongestCard(list));
        EXPECT_EQ(idOf(maker.getLeastPointOfLongSuits(c.count, cards)), c.least);
        EXPECT_EQ(maker.getLeastPointOfLongSuits(c.count, cards), maker.getLeastPointCard(list));
    }
}

}  // namespace
}  // namespace vesk::bot
