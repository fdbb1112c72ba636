// The card-play policies of every contract and role, one table of situations each.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../BotTestSupport.hpp"
#include "bot/movemaker/GaldsMoveMaker.hpp"
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerMazais.hpp"
#include "bot/movemaker/VeskMoveMakerLielais.hpp"
#include "bot/movemaker/VeskMoveMakerMazais.hpp"

namespace vesk::bot {
namespace {

// The seat ids are named objects and not literals because Seen refers to them by reference. The
// computer player is always ME; play passes NEXT after it and PREV before it in the playing order.
const std::string ME = "PlayerPositions.FIRST";
const std::string NEXT = "PlayerPositions.SECOND";
const std::string PREV = "PlayerPositions.THIRD";

// Selects the class in make and the contract in contractOf. A new value needs a case in make, and
// one in contractOf as well unless it plays "standard", which is the default there.
enum class Policy { StandardLielais, StandardMazais, VeskLielais, VeskMazais, MazaVeskLielais, Galds };

// Where the declarer sits, seen from the computer player.
enum class Declarer { Me, Next, Previous, Nobody };

// An earlier card of the round, with the seat that played (or buried) it.
struct Seen {
    // A reference, so it must name one of the seat constants above. A string literal would bind it
    // to a temporary that is gone before play reads it.
    const std::string& seat;
    std::string card;
};

// An aggregate filled by position, so the order of the fields is the order of the values in the
// rows. A new field belongs at the end with a default, like gameType, or the existing rows shift.
struct PlayCase {
    const char* name;
    Policy policy;
    Declarer declarer;
    std::vector<std::string> hand;
    // Holds no card when the player leads, one when it is second and two when it is third; play
    // derives the seats and the turn from this size.
    std::vector<std::string> table;  // the trick in progress, in play order
    std::vector<Seen> seen;          // cards that left hands before this trick
    std::vector<double> draws;       // the scripted random source
    const char* expected;
    // When empty, play uses contractOf(policy). A row sets it to run a policy under another
    // contract.
    std::string gameType = {};       // the contract when it is not the policy's own
};

std::unique_ptr<AbstractBotMoveMaker> make(Policy policy) {
    switch (policy) {
        case Policy::StandardLielais: return std::make_unique<StandardMoveMakerLielais>();
        case Policy::StandardMazais: return std::make_unique<StandardMoveMakerMazais>();
        case Policy::VeskLielais: return std::make_unique<VeskMoveMakerLielais>();
        case Policy::VeskMazais: return std::make_unique<VeskMoveMakerMazais>();
        case Policy::MazaVeskLielais: return std::make_unique<MazaVeskMoveMakerLielais>();
        case Policy::Galds: return std::make_unique<GaldsMoveMaker>();
    }
    // Reached for a value without a case. The switch has no default, so compilers can warn when an
    // enumerator is not handled.
    return nullptr;
}

std::string contractOf(Policy policy) {
    switch (policy) {
        case Policy::VeskLielais:
        case Policy::VeskMazais: return "vesk";
        case Policy::MazaVeskLielais: return "maza_vesk";
        case Policy::Galds: return "galds";
        // Covers both standard policies, the declarer's and the defender's.
        default: return "standard";
    }
}

// Sets the move maker up as the computer player does at the start of a round, tells it the round so far the
// way the seat reports it (earlier cards, then the trick's cards as they reached the table) and asks it.
std::string play(const game::test::TestDeck& deck, const PlayCase& c) {
    auto maker = make(c.policy);
    // Compares the declarer of the case with the seat asked about. Declarer::Next gives "mazais"
    // to the player, "lielais" to the next seat and "mazais" to the previous one; Declarer::Nobody
    // gives "mazais" to all three.
    auto roleOf = [&](Declarer seat) { return c.declarer == seat ? "lielais" : "mazais"; };
    maker->setGameType(c.gameType.empty() ? contractOf(c.policy) : c.gameType);
    maker->setPlayerID(ME);
    maker->setNextPlayerID(NEXT);
    maker->setPreviousPlayerID(PREV);
    maker->setRole(roleOf(Declarer::Me));
    maker->setNextPlayerRole(roleOf(Declarer::Next));
    maker->setPreviousPlayerRole(roleOf(Declarer::Previous));
    // Set-up happens as if the round were at its first turn; the turn of the case is set further
    // down, once the table cards have been reported.
    maker->setTurn(1);
    // The deck goes in before any card is reported, so the known cards are added to a maker that
    // is already initialised.
    maker->init(deck.all());
    // Earlier cards are reported without a led card, unlike the cards on the table, so a row tells
    // which seat a card came from but not which trick it fell in.
    for (const auto& s : c.seen) maker->addKnownCard(s.seat, deck[s.card]);
    const auto table = deck.hand(c.table);
    // The seats follow from the trick's size. With two cards the player is third, so the next seat
    // led and the previous one followed; with one card the previous seat led. An empty table also
    // takes the second branch, but the loop below then does not run.
    const std::vector<std::string> tableSeats = table.size() == 2 ? std::vector{NEXT, PREV} : std::vector{PREV};
    // The third argument is the card that led the trick, so the maker can tell whether a seat
    // followed suit. For {"king_heart", "jack_club"} both cards are reported with king_heart as
    // the lead.
    for (std::size_t i = 0; i < table.size(); ++i) maker->addKnownCard(tableSeats[i], table[i], table.front());
    // The cards on the table plus one: 1 when leading, 2 as second hand, 3 as third.
    maker->setTurn(static_cast<unsigned>(table.size()) + 1);
    // Created right before the question, so the script starts with the draws getCard takes and not
    // with any from the set-up.
    testing::ScriptedDraws draws(c.draws);
    const auto card = maker->getCard(deck.hand(c.hand), table);
    maker->destroy();
    return card ? card->id() : "(none)";
}

class PolicyTest : public ::testing::Test {
protected:
    // Each row gets a maker of its own inside play, so rows can be reordered or added freely.
    // EXPECT_EQ lets the table run on after a mismatch, and the name tells which row it was.
    void check(const std::vector<PlayCase>& cases) {
        for (const auto& c : cases) EXPECT_EQ(play(deck, c), c.expected) << c.name;
    }
    game::test::TestDeck deck;
};

// The player is the declarer in all rows, which go through leading, playing second and playing
// third.
TEST_F(PolicyTest, StandardDeclarer) {
    const auto P = Policy::StandardLielais;
    const auto D = Declarer::Me;
    // "Left" counts the plain cards of the led suit that are neither in hand, on the table nor
    // seen. Spades have four plain cards: with king_spade led and ace_spade seen, the 10 and 9
    // remain, so two are left; once 10_spade is seen too, one is. In the rows where 9_diamond
    // leads, holding the ace, 10 and king of diamonds gives up 8_diamond, which loses, while the
    // hand without them wins with queen_club.
    check({
        {"lead: a plain ace of a short suit", P, D, {"ace_club", "king_club", "9_spade", "7_diamond"}, {}, {}, {},
         "ace_club"},
        {"lead: no trump, no safe ace or 10: a lowest-point card", P, D,
         {"king_club", "9_club", "10_spade", "king_heart"}, {}, {}, {}, "9_club"},
        {"lead: a jack while the top trumps are out", P, D,
         {"jack_spade", "jack_heart", "7_diamond", "king_club", "9_club"}, {}, {}, {}, "jack_heart"},
        {"second: the ace or 10 of diamonds led: the strongest trump", P, D,
         {"queen_club", "jack_heart", "7_diamond", "king_spade"}, {"10_diamond"}, {}, {}, "queen_club"},
        {"second: a low trump led, point diamonds all in hand: the first lowest-point trump", P, D,
         {"queen_club", "ace_diamond", "10_diamond", "king_diamond", "8_diamond", "ace_heart"}, {"9_diamond"}, {},
         {}, "8_diamond"},
        {"second: a low trump led, point diamonds out: the cheapest winner", P, D,
         {"queen_club", "8_diamond", "ace_heart"}, {"9_diamond"}, {}, {}, "queen_club"},
        {"second: void, two of the suit left, only the queen and jack of diamonds: any card", P, D,
         {"queen_diamond", "jack_diamond", "ace_club", "10_heart"}, {"king_spade"}, {{NEXT, "ace_spade"}}, {0.5},
         "ace_club"},
        {"second: void, one of the suit left, point diamonds seen: the strongest zero trump", P, D,
         {"jack_heart", "9_diamond", "ace_club"}, {"king_spade"},
         {{NEXT, "ace_spade"}, {PREV, "10_spade"}, {NEXT, "ace_diamond"}, {PREV, "10_diamond"},
          {NEXT, "king_diamond"}},
         {}, "9_diamond"},
        {"second: a plain lead it can beat: its strongest card of the suit", P, D,
         {"ace_heart", "10_heart", "9_club"}, {"king_heart"}, {}, {}, "ace_heart"},
        {"third: void after a trump above all of its own: a low plain card", P, D,
         {"8_diamond", "7_diamond", "king_spade", "ace_club"}, {"king_heart", "jack_club"}, {}, {}, "king_spade"},
        {"third: the same without a low plain card: the weakest zero trump", P, D,
         {"8_diamond", "7_diamond", "ace_club"}, {"king_heart", "jack_club"}, {}, {}, "7_diamond"},
        {"third: the same without trumps: a lowest-point card", P, D, {"ace_club", "10_spade"},
         {"king_heart", "jack_club"}, {}, {}, "10_spade"},
        {"third: void, a point diamond that wins", P, D, {"ace_diamond", "9_diamond", "9_club"},
         {"king_heart", "9_heart"}, {}, {}, "ace_diamond"},
        {"third: a trump trick worth little: the weakest zero trump, even below the winner", P, D,
         {"queen_club", "9_diamond", "7_diamond"}, {"8_diamond", "jack_heart"}, {}, {}, "7_diamond"},
    });
}

// The first and last rows repeat hands of the standard declarer. The last expects the same card
// and the first a different one, so the difference comes from the policy and not from the
// situation.
TEST_F(PolicyTest, VeskDeclarerDiffersOnlyWhenRuffingAsSecondHand) {
    // With king_spade led, these leave 9_spade as the one spade still out, and no ace, 10 or king
    // of diamonds. It is the same set of seen cards as in the matching standard row.
    const std::vector<Seen> topSeen = {{NEXT, "ace_spade"}, {PREV, "10_spade"}, {NEXT, "ace_diamond"},
                                       {PREV, "10_diamond"}, {NEXT, "king_diamond"}};
    // The draws select by position among the candidates. In the third row 0.5 over four cards
    // gives index 2, ace_club; in the fourth 0.6 over king_heart and 9_spade gives index 1 (1.2
    // rounded down), 9_spade.
    check({
        {"void, one left, point diamonds seen: the jack of hearts (standard: the 9 of diamonds)",
         Policy::VeskLielais, Declarer::Me, {"jack_heart", "9_diamond", "ace_club"}, {"king_spade"}, topSeen, {},
         "jack_heart"},
        {"void, two left, the next seat played the suit: the queen of spades", Policy::VeskLielais, Declarer::Me,
         {"queen_spade", "8_diamond", "ace_club"}, {"king_spade"}, {{NEXT, "ace_spade"}}, {}, "queen_spade"},
        {"void, only the queen and jack of diamonds, no low plain card: any card", Policy::VeskLielais,
         Declarer::Me, {"queen_diamond", "jack_diamond", "ace_club", "10_heart"}, {"king_spade"},
         {{NEXT, "ace_spade"}}, {0.5}, "ace_club"},
        {"a trump led, no trump: a random low plain card", Policy::VeskLielais, Declarer::Me,
         {"ace_club", "king_heart", "9_spade"}, {"7_diamond"}, {}, {0.6}, "9_spade"},
        {"a trump led, no trump, no low plain card: a lowest-point card", Policy::VeskLielais, Declarer::Me,
         {"ace_club", "10_heart"}, {"7_diamond"}, {}, {}, "10_heart"},
        {"lead as the standard declarer", Policy::VeskLielais, Declarer::Me,
         {"ace_club", "king_club", "9_spade", "7_diamond"}, {}, {}, {}, "ace_club"},
    });
}

// The declarer's seat varies from row to row because it decides who is the partner. When the
// player is second, Previous means the declarer led, and Next means the partner led and the
// declarer still has to play.
TEST_F(PolicyTest, StandardDefender) {
    const auto P = Policy::StandardMazais;
    // In the rows for the third hand the next seat is the partner and has led ace_club, and the
    // declarer's 9_club does not beat it, so the partner holds the trick. The void rows then
    // remove one option after another: a plain ace, a 10, a king, a random plain card, and the
    // weakest trump last. The "maza_vesk" row repeats the hand of the ace row and changes just the
    // contract, so the answer must stay the same.
    check({
        {"lead, declarer second: the top of a four-card suit", P, Declarer::Next,
         {"ace_spade", "10_spade", "king_spade", "9_spade", "jack_club", "9_heart"}, {}, {}, {}, "ace_spade"},
        {"lead, declarer third, only trumps: a random zero trump", P, Declarer::Previous,
         {"queen_club", "jack_spade", "9_diamond", "7_diamond"}, {}, {}, {0.6}, "7_diamond"},
        {"lead, declarer third, only queens, jacks and points: the weakest jack or queen", P, Declarer::Previous,
         {"queen_club", "jack_spade", "ace_diamond"}, {}, {}, {}, "jack_spade"},
        {"lead, declarer third, only point diamonds: the first lowest-point trump", P, Declarer::Previous,
         {"ace_diamond", "10_diamond", "king_diamond"}, {}, {}, {}, "king_diamond"},
        {"lead, declarer third: the lowest card of the short suits", P, Declarer::Previous,
         {"ace_heart", "king_heart", "9_club", "7_diamond"}, {}, {}, {}, "9_club"},
        {"second: the declarer's plain lead it cannot beat, one left: its most points", P, Declarer::Previous,
         {"10_heart", "king_heart", "9_club"}, {"ace_heart"}, {}, {}, "10_heart"},
        {"second: the partner's plain lead it cannot beat: its fewest points", P, Declarer::Next,
         {"10_heart", "king_heart", "9_club"}, {"ace_heart"}, {}, {}, "king_heart"},
        {"second: the partner's ace of diamonds: the strongest trump", P, Declarer::Next,
         {"queen_club", "jack_spade", "7_diamond", "ace_club"}, {"ace_diamond"}, {}, {}, "queen_club"},
        {"second: the partner's king of diamonds: the weakest plain-suit jack", P, Declarer::Next,
         {"queen_club", "jack_club", "jack_spade", "7_diamond"}, {"king_diamond"}, {}, {}, "jack_spade"},
        {"second: the partner's king of diamonds, no such jack: the first lowest-point trump", P, Declarer::Next,
         {"queen_club", "jack_diamond", "7_diamond"}, {"king_diamond"}, {}, {}, "7_diamond"},
        {"second: the partner's low trump: the first lowest-point trump", P, Declarer::Next,
         {"queen_club", "jack_spade", "7_diamond"}, {"9_diamond"}, {}, {}, "7_diamond"},
        {"third, void, partner holds: a plain ace", P, Declarer::Previous,
         {"king_heart", "10_spade", "ace_heart", "9_spade", "queen_diamond"}, {"ace_club", "9_club"}, {}, {},
         "ace_heart"},
        {"third, void, partner holds, no ace: a plain 10", P, Declarer::Previous,
         {"king_heart", "10_spade", "9_spade", "queen_diamond"}, {"ace_club", "9_club"}, {}, {}, "10_spade"},
        {"third, void, partner holds, no ace or 10: a plain king", P, Declarer::Previous,
         {"king_heart", "9_spade", "queen_diamond"}, {"ace_club", "9_club"}, {}, {}, "king_heart"},
        {"third, void, partner holds, only 9s: a random plain card", P, Declarer::Previous,
         {"9_spade", "9_heart", "queen_diamond"}, {"ace_club", "9_club"}, {}, {0.6}, "9_heart"},
        {"third, void, partner holds, only trumps: the weakest", P, Declarer::Previous,
         {"queen_diamond", "8_diamond"}, {"ace_club", "9_club"}, {}, {}, "8_diamond"},
        {"the little contract is defended by the same rules", P, Declarer::Previous,
         {"king_heart", "10_spade", "ace_heart", "9_spade", "queen_diamond"}, {"ace_club", "9_club"}, {}, {},
         "ace_heart", "maza_vesk"},
        {"third, following, partner holds: its most points", P, Declarer::Previous,
         {"10_club", "king_club", "9_heart"}, {"ace_club", "9_club"}, {}, {}, "10_club"},
    });
}

// Most rows reuse a hand and table from the standard defender, so a changed expectation shows
// where the two defending policies part.
TEST_F(PolicyTest, VeskDefender) {
    const auto P = Policy::VeskMazais;
    // In the first row hearts have two plain cards and clubs one, so the longer suit gives
    // king_heart where the standard defender leads 9_club. Against ace_diamond, jack_spade is
    // enough to win and queen_club stays in hand. The draw 0.7 over the two plain 10s gives index
    // 1 (1.4 rounded down), 10_heart. In the next row 7_diamond is played although it is a trump,
    // because the choice goes by points.
    check({
        {"lead, declarer third: the lowest card of a longer suit (standard: of the short suits)", P,
         Declarer::Previous, {"ace_heart", "king_heart", "9_club", "7_diamond"}, {}, {}, {}, "king_heart"},
        {"second: the declarer's plain lead it cannot beat, one left: its fewest points", P, Declarer::Previous,
         {"10_heart", "king_heart", "9_club"}, {"ace_heart"}, {}, {}, "king_heart"},
        {"second: the partner's ace of diamonds: the cheapest winner", P, Declarer::Next,
         {"queen_club", "jack_spade", "7_diamond", "ace_club"}, {"ace_diamond"}, {}, {}, "jack_spade"},
        {"second, void, the partner next: a random plain 10", P, Declarer::Previous,
         {"10_club", "10_heart", "king_club", "7_diamond"}, {"9_spade"}, {}, {0.7}, "10_heart"},
        {"second, void, the declarer next, no low plain card: a lowest-point card, here a trump", P,
         Declarer::Next, {"ace_club", "7_diamond", "10_heart"}, {"9_spade"}, {}, {}, "7_diamond"},
        {"third as the standard defender", P, Declarer::Previous,
         {"king_heart", "10_spade", "ace_heart", "9_spade", "queen_diamond"}, {"ace_club", "9_club"}, {}, {},
         "ace_heart"},
    });
}

// The rows expect a card below the current winner where the hand has one, and point cards thrown
// off as soon as the led suit is void.
TEST_F(PolicyTest, LittleContractDeclarer) {
    const auto P = Policy::MazaVeskLielais;
    const auto D = Declarer::Me;
    // The four void rows shorten one hand step by step to pin the order ace, 10, king, 9, with
    // queen_diamond kept while a plain card remains. When 9_spade is led, ace_spade and 10_spade
    // both win, so the one with fewer points goes. The two lead rows with king_club differ in what
    // was seen: a 9_club from the previous seat turns the lead into 8_diamond.
    check({
        {"following a low plain lead with only high cards: the fewer points, winning", P, D,
         {"ace_spade", "10_spade", "king_club"}, {"9_spade"}, {}, {}, "10_spade"},
        {"following a trump with trumps that all beat it: the weakest", P, D,
         {"queen_club", "jack_heart", "9_diamond", "ace_club"}, {"7_diamond"}, {}, {}, "9_diamond"},
        {"following the queen of hearts: the weakest trump below it", P, D,
         {"jack_club", "10_diamond", "7_diamond"}, {"queen_heart"}, {}, {}, "7_diamond"},
        {"void: a plain ace first", P, D, {"king_club", "10_heart", "9_heart", "queen_diamond", "ace_heart"},
         {"9_spade"}, {}, {}, "ace_heart"},
        {"void: then a plain 10", P, D, {"king_club", "10_heart", "9_heart", "queen_diamond"}, {"9_spade"}, {}, {},
         "10_heart"},
        {"void: then a plain king", P, D, {"king_club", "9_heart", "queen_diamond"}, {"9_spade"}, {}, {},
         "king_club"},
        {"void: then a plain 9", P, D, {"9_heart", "queen_diamond"}, {"9_spade"}, {}, {}, "9_heart"},
        {"third, void, trumped by the second hand: the weakest trump below", P, D,
         {"jack_heart", "9_diamond", "7_diamond"}, {"ace_club", "10_diamond"}, {}, {}, "7_diamond"},
        {"third, void, trumped by the second hand, only higher trumps: the weakest", P, D,
         {"queen_club", "jack_heart"}, {"ace_club", "10_diamond"}, {}, {}, "jack_heart"},
        {"lead: a low card of a short suit nobody has played", P, D,
         {"king_club", "9_spade", "10_spade", "ace_spade", "8_diamond"}, {}, {}, {}, "king_club"},
        {"lead: the short suit was played by another seat: the weakest trump", P, D,
         {"king_club", "ace_spade", "10_spade", "jack_heart", "8_diamond"}, {}, {{PREV, "9_club"}}, {},
         "8_diamond"},
        {"lead: no low plain card and no trump: a lowest-point plain card", P, D,
         {"ace_club", "10_spade", "ace_heart"}, {}, {}, {}, "10_spade"},
    });
}

// Nobody is the declarer here, so play gives all three seats the role "mazais".
TEST_F(PolicyTest, TableGame) {
    const auto P = Policy::Galds;
    const auto D = Declarer::Nobody;
    // Three situations repeat the little contract with another result. Over a led 7_diamond the
    // strongest trump queen_club is played instead of 9_diamond; over 10_diamond from the second
    // hand queen_club goes instead of jack_heart; and king_club is still led after another seat
    // has played 9_club. When a trump below the winner exists, both policies choose the weakest
    // such trump.
    check({
        {"following a trump with trumps that all beat it: the strongest", P, D,
         {"queen_club", "jack_heart", "9_diamond", "ace_club"}, {"7_diamond"}, {}, {}, "queen_club"},
        {"following the queen of spades: the weakest trump below it", P, D, {"queen_club", "jack_heart"},
         {"queen_spade"}, {}, {}, "jack_heart"},
        {"third, void, trumped by the second hand, only higher trumps: the strongest", P, D,
         {"queen_club", "jack_heart"}, {"ace_club", "10_diamond"}, {}, {}, "queen_club"},
        {"third, void, trumped by the second hand, one below: the weakest below", P, D,
         {"queen_club", "jack_heart", "9_diamond"}, {"ace_club", "10_diamond"}, {}, {}, "9_diamond"},
        {"third, void, not trumped, only trumps: the weakest", P, D, {"queen_club", "7_diamond"},
         {"ace_club", "king_heart"}, {}, {}, "7_diamond"},
        {"lead: the low card of a short suit even when another seat played it", P, D,
         {"king_club", "ace_spade", "10_spade", "jack_heart", "8_diamond"}, {}, {{PREV, "9_club"}}, {},
         "king_club"},
        {"lead: no low plain card: a random plain card", P, D, {"ace_club", "10_spade", "7_diamond"}, {}, {},
         {0.6}, "10_spade"},
        {"lead: only trumps: the weakest", P, D, {"queen_club", "8_diamond", "jack_heart"}, {}, {}, {},
         "8_diamond"},
    });
}

// A random step gives each of its candidates the same share of the draws.
TEST_F(PolicyTest, RandomStepsGiveEveryCandidateTheSameChance) {
    // The candidates in the order the hand lists them; the hand below must keep this order. Its
    // 7_diamond is a trump and so takes no share of the draws.
    const std::vector<std::string> plain = {"ace_club", "10_spade", "ace_heart"};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Tests both ends of each third. For i = 1 the draws are 1/3 and just under 2/3, and both
        // must give 10_spade; subtracting 1e-12 keeps the upper end out of the next card's share.
        for (double draw : {i / 3.0, (i + 1) / 3.0 - 1e-12}) {
            // The expected pointer refers to text owned by plain, which outlives the case.
            PlayCase c{"galds lead among three plain cards", Policy::Galds, Declarer::Nobody,
                       {"ace_club", "10_spade", "ace_heart", "7_diamond"}, {}, {}, {draw}, plain[i].c_str()};
            EXPECT_EQ(play(deck, c), plain[i]) << "draw " << draw;
        }
    }
}

}  // namespace
}  // namespace vesk::bot
