/*
 * Checks the follow rule, card memory and choice helpers of AbstractBotMoveMaker. A probe subclass
 * opens the protected queries and records the list each hook is offered. The fixture gives one
 * probe its seats, roles and a deck; a test then either plays through getCard, or sets hand and
 * table with look, reports cards with addKnownCard and asks a query. That order counts, since a
 * query answers from the hand, table and known cards set so far.
 */
#include "bot/movemaker/AbstractBotMoveMaker.hpp"

#include <gtest/gtest.h>

#include "../BotTestSupport.hpp"

namespace vesk::bot {
namespace {

using testing::ids;

// Seat ids shared by the setters and addKnownCard; the id given with a card decides whether it
// also lands in the next or the previous player's used cards.
const std::string ME = "PlayerPositions.FIRST";
const std::string NEXT = "PlayerPositions.SECOND";
const std::string PREV = "PlayerPositions.THIRD";

// Opens the queries to the tests and records what the hooks were asked.
class ProbeMoveMaker : public AbstractBotMoveMaker {
public:
    using AbstractBotMoveMaker::arePlatieInHandsOfOpponents;
    using AbstractBotMoveMaker::getBestAttackingCard;
    using AbstractBotMoveMaker::getCardByTypeAndSuit;
    using AbstractBotMoveMaker::getCardCountLeftOnOtherHandsBySuit;
    using AbstractBotMoveMaker::getCardsByType;
    using AbstractBotMoveMaker::getNonTrumphAttackingCard;
    using AbstractBotMoveMaker::getSmallestNonThrumphCardsWithLeastCount;
    using AbstractBotMoveMaker::getStrongerCardAs;
    using AbstractBotMoveMaker::getStrongestCardOnTable;
    using AbstractBotMoveMaker::getThrumpJacksAndQueens;
    using AbstractBotMoveMaker::getThrumphWeakerAs;
    using AbstractBotMoveMaker::getThrumpsCountInGameStrongerAs;
    using AbstractBotMoveMaker::getTrumphAttackingCard;
    using AbstractBotMoveMaker::hasOpponentsStrongerTrumphAs;
    using AbstractBotMoveMaker::isTableTakenByOurTeam;
    using AbstractBotMoveMaker::knownCards;
    using AbstractBotMoveMaker::nextPlayerUsedCards;
    using AbstractBotMoveMaker::previousPlayerUsedCards;
    using AbstractBotMoveMaker::thrumphsInPlay;

    // The lists the hooks were called with.
    std::vector<game::CardVector> leadCalls, answerCalls;

    // Sets the hand, table and led card as a getCard would, without choosing.
    void look(const game::CardVector& hand, const game::CardVector& table = {}) {
        // The probe keeps the lists that the queries borrow, as a getCard's caller does for the call.
        lookedHand = hand;
        lookedTable = table;
        currentHandCards = lookedHand;
        currentTableCards = lookedTable;
        // The led card is the first one on the table. An empty table means the hand leads, and
        // front() would be undefined there, so the led card is null.
        neededCard = table.empty() ? nullptr : table.front();
    }
    game::CardVector lookedHand, lookedTable;

protected:
    // Both hooks answer with the last card offered, which is legal by construction. back() needs a
    // non-empty list; getCard asks a hook only when more than one card is allowed.
    game::CardPtr choseTurnStartCard(const game::CardVector& allowed) override {
        leadCalls.push_back(allowed);
        return allowed.back();
    }
    game::CardPtr choseAntwortCard(const game::CardVector& allowed) override {
        answerCalls.push_back(allowed);
        return allowed.back();
    }
};

class AbstractBotMoveMakerTest : public ::testing::Test {
protected:
    // Makes the probe a "mazais" with the declarer next and a partner before it. Tests also call
    // this by hand after destroy or forgetRound to begin another round, so it has to work on a
    // used maker too.
    void SetUp() override {
        maker.setPlayerID(ME);
        maker.setNextPlayerID(NEXT);
        maker.setPreviousPlayerID(PREV);
        maker.setRole("mazais");
        maker.setNextPlayerRole("lielais");
        maker.setPreviousPlayerRole("mazais");
        maker.setGameType("standard");
        maker.init(deck.all());
    }
    // Gives the fixture deck's own records, so results can be compared with deck[...] as pointers.
    game::CardVector cards(const std::vector<std::string>& list) const { return deck.hand(list); }

    // Declared before maker and therefore destroyed after it, so the deck outlives the policy set
    // up with it.
    game::test::TestDeck deck;
    ProbeMoveMaker maker;
};

// --- the follow rule and getCard ---

struct FollowCase {
    const char* name;
    std::vector<std::string> table;
    std::vector<std::string> hand;
    std::vector<std::string> allowed;
};

// Each hand has at least two allowed cards, because a forced card would leave no recorded call. On
// 9_heart, the hand ace_heart, queen_heart, 10_heart, 9_club offers ace_heart and 10_heart: the
// queen is a trump and 9_club is another suit.
TEST_F(AbstractBotMoveMakerTest, FollowRuleDecidesWhatTheHookIsOffered) {
    const std::vector<FollowCase> cases = {
        {"lead: the whole hand", {}, {"ace_club", "9_diamond", "king_heart"}, {"ace_club", "9_diamond", "king_heart"}},
        {"trump lead, no trump: the whole hand", {"7_diamond"}, {"ace_club", "king_heart"}, {"ace_club", "king_heart"}},
        {"trump lead: only trumps", {"7_diamond"}, {"ace_club", "queen_heart", "jack_club", "king_heart"},
         {"queen_heart", "jack_club"}},
        {"plain lead, void: the whole hand, trumps included", {"9_spade"}, {"ace_club", "8_diamond", "king_heart"},
         {"ace_club", "8_diamond", "king_heart"}},
        {"plain lead: only that suit's plain cards", {"9_heart"}, {"ace_heart", "queen_heart", "10_heart", "9_club"},
         {"ace_heart", "10_heart"}},
        {"the queen of the led suit does not follow", {"9_club"}, {"queen_club", "ace_spade", "jack_heart"},
         {"queen_club", "ace_spade", "jack_heart"}},
    };
    for (const auto& c : cases) {
        // A new probe for each case keeps the expected call count at one. Only init is called, as
        // the follow rule needs neither seats nor roles.
        ProbeMoveMaker probe;
        probe.init(deck.all());
        probe.getCard(cards(c.hand), cards(c.table));
        const auto& calls = c.table.empty() ? probe.leadCalls : probe.answerCalls;
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(ids(calls.front()), c.allowed) << c.name;
    }
    // A missing card in the hand is never offered, whether the hand must follow or not.
    for (const std::vector<std::string>& table : {std::vector<std::string>{}, std::vector<std::string>{"9_spade"}}) {
        ProbeMoveMaker probe;
        probe.init(deck.all());
        auto hand = cards({"ace_club", "8_diamond", "king_heart"});
        // The gap sits between real cards, and the other three must still come through in their
        // order.
        hand.insert(hand.begin() + 1, nullptr);
        probe.getCard(hand, cards(table));
        const auto& calls = table.empty() ? probe.leadCalls : probe.answerCalls;
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(ids(calls.front()), (std::vector<std::string>{"ace_club", "8_diamond", "king_heart"}));
    }
}

// On ace_heart the three-card hand holds one heart, so king_heart is forced. The returned card
// alone would prove little, as the probe's hook would pick the same one from a list of one; the
// empty call lists show that no hook ran.
TEST_F(AbstractBotMoveMakerTest, ASingleCardOrASingleAllowedCardIsPlayedWithoutThePolicy) {
    EXPECT_EQ(maker.getCard(cards({"9_club"}), cards({"ace_heart"})), deck["9_club"]);
    EXPECT_EQ(maker.getCard(cards({"9_club", "king_heart", "ace_club"}), cards({"ace_heart"})), deck["king_heart"]);
    EXPECT_EQ(maker.getCard(cards({"queen_club"}), {}), deck["queen_club"]);
    EXPECT_TRUE(maker.leadCalls.empty());
    EXPECT_TRUE(maker.answerCalls.empty());
}

// A hook that gives nothing (or a card it was not offered) must not make the computer player play illegally.
class BrokenPolicy : public AbstractBotMoveMaker {
protected:
    game::CardPtr choseAntwortCard(const game::CardVector&) override { return stray; }

public:
    // Empty at first, for the hook that gives nothing; the test later sets it to a card outside
    // the allowed list.
    game::CardPtr stray;
};

// The heart lead allows ace_heart and king_heart. The hook first gives nothing, then 9_club, which
// is in the hand but does not follow; both times getCard plays ace_heart instead.
TEST_F(AbstractBotMoveMakerTest, APolicyThatGivesNoAllowedCardStillPlaysLegally) {
    BrokenPolicy broken;
    broken.init(deck.all());
    const auto hand = cards({"9_club", "ace_heart", "king_heart"});
    EXPECT_EQ(broken.getCard(hand, cards({"10_heart"})), deck["ace_heart"]);
    broken.stray = deck["9_club"];
    EXPECT_EQ(broken.getCard(hand, cards({"10_heart"})), deck["ace_heart"]);
}

// --- knowledge ---

TEST_F(AbstractBotMoveMakerTest, KnownCardsAreSortedBySeatAndCountDownTheTrumps) {
    EXPECT_EQ(maker.thrumphsInPlay, 14u);
    maker.addKnownCard(ME, deck["ace_club"]);
    maker.addKnownCard(NEXT, deck["queen_heart"], deck["ace_club"]);
    maker.addKnownCard(PREV, deck["7_diamond"], deck["ace_club"]);
    maker.addKnownCard(ME, deck["jack_club"]);  // a buried trump
    maker.addKnownCard(NEXT, nullptr);
    EXPECT_EQ(ids(maker.knownCards), (std::vector<std::string>{"ace_club", "queen_heart", "7_diamond", "jack_club"}));
    EXPECT_EQ(ids(maker.nextPlayerUsedCards), (std::vector<std::string>{"queen_heart"}));
    EXPECT_EQ(ids(maker.previousPlayerUsedCards), (std::vector<std::string>{"7_diamond"}));
    EXPECT_EQ(maker.thrumphsInPlay, 11u);
    maker.init(deck.all());
    EXPECT_EQ(maker.thrumphsInPlay, 14u);
}

TEST_F(AbstractBotMoveMakerTest, APolicySetUpAgainAfterDestroyKnowsNothingOfItsLastRound) {
    // A seat keeps one policy of each kind for the whole game, so the next round must start from nothing.
    maker.look(cards({"queen_spade", "ace_club"}), cards({"9_club"}));
    for (const char* card : {"ace_diamond", "10_diamond", "king_diamond"}) maker.addKnownCard(NEXT, deck[card]);
    maker.addKnownCard(PREV, deck["queen_club"]);
    // Confirms that the reports took effect, so that the opposite answer after destroy means
    // something.
    ASSERT_FALSE(maker.arePlatieInHandsOfOpponents());

    maker.destroy();
    SetUp();
    EXPECT_TRUE(maker.knownCards.empty());
    EXPECT_TRUE(maker.nextPlayerUsedCards.empty());
    EXPECT_TRUE(maker.previousPlayerUsedCards.empty());
    EXPECT_EQ(maker.thrumphsInPlay, 14u);
    EXPECT_TRUE(maker.arePlatieInHandsOfOpponents());
    // With the old state this would be 2: queen_spade from the hand and queen_club from the
    // reports. Zero shows that both are gone.
    EXPECT_EQ(maker.getThrumpsCountInGameStrongerAs(deck["ace_diamond"]), 0u);
    EXPECT_EQ(maker.getCard(cards({"9_club", "ace_heart"}), cards({"king_heart"})), deck["ace_heart"]);
}

TEST_F(AbstractBotMoveMakerTest, ARoundResetKeepsTheDeckOnlyWhenTheNextHoldsTheSameCards) {
    // Between rounds the deck is shuffled in place; whatever the next deck is, the policy must read that one.
    const game::test::TestDeck other;
    struct Case {
        const char* name;
        game::CardVector next;
        const char* probe;         // a card looked up by rank and suit after the reset
        game::CardPtr expected;    // the record found, none when the next deck lacks it
    };
    game::CardVector shuffled(deck.all().rbegin(), deck.all().rend());
    game::CardVector twice = deck.all();
    twice[1] = twice[0];  // as many cards, one of them twice and one missing
    const game::CardVector shorter(deck.all().begin() + 1, deck.all().end());
    const std::vector<Case> cases = {
        {"same_cards_shuffled", shuffled, "ace_diamond", deck["ace_diamond"]},
        {"other_records", other.all(), "ace_diamond", other["ace_diamond"]},
        {"a_card_twice", twice, deck.all()[1]->id().c_str(), nullptr},
        {"one_card_short", shorter, deck.all()[0]->id().c_str(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to the fixture's deck first, so each case tests the step from that deck to
        // c.next and not from the deck of the case before. The reported queen gives the second
        // forgetRound something to drop.
        maker.forgetRound();
        SetUp();
        maker.addKnownCard(NEXT, deck["queen_club"]);
        maker.forgetRound();
        maker.init(c.next);
        EXPECT_TRUE(maker.knownCards.empty());
        EXPECT_EQ(maker.thrumphsInPlay, 14u);
        // Only rank and suit are taken from the old deck. The lookup must return the new deck's
        // record, so in other_records the old deck's ace of diamonds would fail.
        const auto& probe = deck[c.probe];
        EXPECT_EQ(maker.getCardByTypeAndSuit(probe->type(), probe->suit()), c.expected);
    }
}

// A plain suit has four cards: ace, 10, king and 9. Two in hand and the king on the table leave
// one heart, the king counting once although it is also known. queen_heart and jack_heart are
// trumps, so they lower the trump count instead: 14 - 2 = 12.
TEST_F(AbstractBotMoveMakerTest, CardsLeftOnOtherHandsCountEachSeenCardOnce) {
    maker.look(cards({"ace_heart", "10_heart", "queen_heart"}), cards({"king_heart"}));
    maker.addKnownCard(PREV, deck["king_heart"]);  // the table card is also a known card
    EXPECT_EQ(maker.getCardCountLeftOnOtherHandsBySuit("heart"), 1u);
    maker.addKnownCard(NEXT, deck["9_heart"]);
    maker.addKnownCard(NEXT, deck["jack_heart"]);
    EXPECT_EQ(maker.getCardCountLeftOnOtherHandsBySuit("heart"), 0u);
    // Trumps: the queen in hand, the jack known.
    EXPECT_EQ(maker.getCardCountLeftOnOtherHandsBySuit("diamond"), 12u);
}

// For a trump, the result is the number of stronger trumps already seen, in hand or reported. For
// a plain card or null it is the trumps still in play: 14 less the reported queen_club is 13, with
// queen_spade in the hand not taken off.
TEST_F(AbstractBotMoveMakerTest, StrongerTrumpsCountOnlyThoseSeen) {
    maker.look(cards({"queen_spade", "ace_club"}));
    maker.addKnownCard(NEXT, deck["queen_club"]);
    EXPECT_EQ(maker.getThrumpsCountInGameStrongerAs(deck["queen_club"]), 0u);
    // Of the seven trumps above the ace of diamonds, the queens of clubs and spades are seen.
    EXPECT_EQ(maker.getThrumpsCountInGameStrongerAs(deck["ace_diamond"]), 2u);
    EXPECT_EQ(maker.getThrumpsCountInGameStrongerAs(deck["ace_club"]), 13u);
    EXPECT_EQ(maker.getThrumpsCountInGameStrongerAs(nullptr), 13u);
}

TEST_F(AbstractBotMoveMakerTest, QuestionsAboutTheOtherHandsFollowEachCardAsItIsReported) {
    // Asked between the reports, a policy must answer as one that was told the same cards before it was asked,
    // also once it is set up with another deck whose records it was not told.
    const game::test::TestDeck other;
    const std::vector<std::pair<std::string, const char*>> reports = {
        {NEXT, "ace_diamond"}, {PREV, "queen_club"}, {ME, "10_diamond"}, {NEXT, "jack_spade"}, {PREV, "king_diamond"}};
    const auto hand = cards({"queen_spade", "ace_club"});
    const auto ask = [](ProbeMoveMaker& m, const game::test::TestDeck& d) {
        // The yes-or-no answers become 0 or 1, so one vector comparison covers them together with
        // the counts.
        std::vector<unsigned> answers = {m.arePlatieInHandsOfOpponents(),
                                         m.hasOpponentsStrongerTrumphAs("10", "diamond"),
                                         m.hasOpponentsStrongerTrumphAs("queen", "spade")};
        for (const char* id : {"ace_diamond", "jack_club", "7_diamond"}) {
            answers.push_back(m.getThrumpsCountInGameStrongerAs(d[id]));
        }
        return answers;
    };
    // Builds the reference: a new probe that hears the first n reports without being asked in
    // between. The reports carry the fixture deck's records even when d is the other deck.
    const auto told = [&](std::size_t n, const game::test::TestDeck& d) {
        ProbeMoveMaker fresh;
        fresh.setNextPlayerID(NEXT);
        fresh.setPreviousPlayerID(PREV);
        fresh.init(d.all());
        fresh.look(hand);
        for (std::size_t k = 0; k < n; ++k) fresh.addKnownCard(reports[k].first, deck[reports[k].second]);
        return ask(fresh, d);
    };
    maker.look(hand);
    // Goes on to n = 5, one step past the last index, so the answers after the final report are
    // compared too. Asking before each report exposes any answer that is kept although the new
    // card changes it.
    for (std::size_t n = 0; n <= reports.size(); ++n) {
        EXPECT_EQ(ask(maker, deck), told(n, deck)) << n << " reported";
        if (n < reports.size()) maker.addKnownCard(reports[n].first, deck[reports[n].second]);
    }
    EXPECT_FALSE(maker.arePlatieInHandsOfOpponents());  // all three high trumps reported
    // No destroy or forgetRound comes first, and the hand is still made of the old deck's records.
    // The answers must match a probe that had the other deck from the start.
    maker.init(other.all());
    EXPECT_EQ(ask(maker, other), told(reports.size(), other));
}

// --- table tests and picks ---

struct PickCase {
    const char* name;
    std::vector<std::string> cards;
    const char* expected;
};

// The list is in order of play, with the led card first. That is why king_heart holds against
// ace_spade but loses to ace_heart.
TEST_F(AbstractBotMoveMakerTest, WinningCardOnTheTable) {
    const std::vector<PickCase> cases = {
        {"a higher plain card of another suit does not take over", {"king_heart", "ace_spade"}, "king_heart"},
        {"a higher card of the led suit does", {"king_heart", "ace_heart"}, "ace_heart"},
        {"any trump does", {"ace_heart", "7_diamond"}, "7_diamond"},
        {"the higher trump of two", {"ace_heart", "7_diamond", "jack_heart"}, "jack_heart"},
        {"a discard after a trump changes nothing", {"ace_heart", "7_diamond", "ace_spade"}, "7_diamond"},
        {"one card", {"9_club"}, "9_club"},
    };
    for (const auto& c : cases) {
        const auto winner = maker.getStrongestCardOnTable(cards(c.cards));
        ASSERT_TRUE(winner) << c.name;
        EXPECT_EQ(winner->id(), c.expected) << c.name;
    }
    EXPECT_EQ(maker.getStrongestCardOnTable({}), nullptr);
}

// The card to beat is king_spade throughout. A 10 ranks above a king, so 10_spade is a cheaper
// winner than ace_spade. In the last check 9_spade is too low and ace_heart is neither a spade nor
// a trump, so the result is null.
TEST_F(AbstractBotMoveMakerTest, CheapestWinnerPrefersThePlainSuitOverAnyTrump) {
    const std::vector<PickCase> cases = {
        {"plain ace before a queen", {"queen_club", "ace_spade", "9_diamond"}, "ace_spade"},
        {"the lower of two winners of the suit", {"ace_spade", "10_spade"}, "10_spade"},
        {"with only trumps, the weakest", {"queen_club", "jack_heart", "8_diamond"}, "8_diamond"},
    };
    for (const auto& c : cases) {
        const auto card = maker.getStrongerCardAs(deck["king_spade"], cards(c.cards));
        ASSERT_TRUE(card) << c.name;
        EXPECT_EQ(card->id(), c.expected) << c.name;
    }
    EXPECT_EQ(maker.getStrongerCardAs(deck["king_spade"], cards({"9_spade", "ace_heart"})), nullptr);
}

// Being weaker is not enough, the card must be a trump: against 8_diamond, ace_club fails as a
// plain card and queen_club as a higher trump. Of the two diamonds below jack_club, the lower is
// taken.
TEST_F(AbstractBotMoveMakerTest, WeakestTrumpBelowACard) {
    EXPECT_EQ(maker.getThrumphWeakerAs(deck["jack_club"], cards({"ace_diamond", "7_diamond"})), deck["7_diamond"]);
    EXPECT_EQ(maker.getThrumphWeakerAs(deck["8_diamond"], cards({"queen_club", "ace_club"})), nullptr);
    EXPECT_EQ(maker.getThrumphWeakerAs(nullptr, cards({"7_diamond"})), nullptr);
}

// jack_diamond and 10_diamond are missing from the filtered lists, while the jacks and queens
// query covers all four suits: 4 + 4 = 8.
TEST_F(AbstractBotMoveMakerTest, TypeFiltersLeaveDiamondsOutUnlessAsked) {
    const auto all = deck.all();
    EXPECT_EQ(ids(maker.getCardsByType({"jack"}, all)),
              (std::vector<std::string>{"jack_club", "jack_spade", "jack_heart"}));
    EXPECT_EQ(maker.getThrumpJacksAndQueens(all).size(), 8u);
    EXPECT_EQ(ids(maker.getCardsByType({"10"}, all)), (std::vector<std::string>{"10_club", "10_spade", "10_heart"}));
}

// Suit length here counts kings and nines only. Clubs have two; spades have one, as ace_spade is
// not counted; hearts have one. The least count is one, so king_spade and 9_heart are returned.
// 9_diamond is a trump and stays out.
TEST_F(AbstractBotMoveMakerTest, ShortSuitLowCardsAreTheKingsAndNinesOfTheShortestSuits) {
    const auto hand = cards({"king_club", "9_club", "ace_spade", "king_spade", "9_heart", "9_diamond"});
    EXPECT_EQ(ids(maker.getSmallestNonThrumphCardsWithLeastCount(hand)),
              (std::vector<std::string>{"king_spade", "9_heart"}));
    EXPECT_TRUE(maker.getSmallestNonThrumphCardsWithLeastCount(cards({"ace_club", "10_heart"})).empty());
}

struct TeamCase {
    const char* name;
    // Tells who led. With two cards down the next player led and the previous one answered, so a
    // previous "lielais" means that the partner led.
    std::string previousRole;
    std::vector<std::string> table;
    bool expected;
};

TEST_F(AbstractBotMoveMakerTest, PartnerHoldsTheTrickOnlyByCardStrength) {
    const std::vector<TeamCase> cases = {
        {"partner led and holds", "lielais", {"ace_club", "9_club"}, true},
        {"partner led, declarer trumped", "lielais", {"ace_club", "7_diamond"}, false},
        {"declarer led, partner beat it", "mazais", {"9_club", "ace_club"}, true},
        {"declarer led, partner below", "mazais", {"ace_club", "9_club"}, false},
        {"plain cards of two suits: false for a partner leader", "lielais", {"ace_club", "9_heart"}, false},
        {"plain cards of two suits: false for a declarer leader", "mazais", {"9_heart", "ace_club"}, false},
        {"one card", "lielais", {"ace_club"}, false},
    };
    for (const auto& c : cases) {
        maker.setPreviousPlayerRole(c.previousRole);
        maker.look(cards({"9_spade"}), cards(c.table));
        EXPECT_EQ(maker.isTableTakenByOurTeam(), c.expected) << c.name;
    }
    // Repeats the first case, which gave true, and then changes one setting at a time. The role is
    // restored before the game type changes, so each false has a single cause.
    maker.setPreviousPlayerRole("lielais");
    maker.look(cards({"9_spade"}), cards({"ace_club", "9_club"}));
    maker.setRole("lielais");
    EXPECT_FALSE(maker.isTableTakenByOurTeam()) << "never for the declarer";
    maker.setRole("mazais");
    maker.setGameType("galds");
    EXPECT_FALSE(maker.isTableTakenByOurTeam()) << "never in the table game";
}

// --- lead choices ---

TEST_F(AbstractBotMoveMakerTest, PlainAttackOffersOnlyAcesAndTensLikelyToWin) {
    // Ace of clubs: two clubs in hand; 10 of hearts: alone, its ace seen; the spades are too long.
    const auto hand = cards({"ace_club", "king_club", "10_heart", "ace_spade", "10_spade", "king_spade"});
    maker.look(hand);
    maker.addKnownCard(NEXT, deck["ace_heart"]);
    // The draws are 0.1 and 0.6, one in each half of the range, so both candidates come up once,
    // in the order of the hand.
    for (int i = 0; i < 2; ++i) {
        testing::ScriptedDraws draws({i * 0.5 + 0.1});
        const auto card = maker.getNonTrumphAttackingCard(hand);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->id(), i == 0 ? "ace_club" : "10_heart");
    }
    // A short 10 whose ace is still out, and low cards, never.
    const auto low = cards({"king_club", "9_club", "10_heart", "king_spade"});
    // This probe was never told of ace_heart, unlike maker, so the lone 10_heart does not qualify.
    ProbeMoveMaker fresh;
    fresh.init(deck.all());
    fresh.look(low);
    EXPECT_EQ(fresh.getNonTrumphAttackingCard(low), nullptr);
}

// Of the two trumps the weaker, ace_diamond, is led and queen_club is kept back.
TEST_F(AbstractBotMoveMakerTest, BestAttackWithTrumpsIsAlwaysATrump) {
    maker.look(cards({"9_club", "queen_club", "ace_diamond", "king_heart"}));
    EXPECT_EQ(maker.getBestAttackingCard(cards({"9_club", "queen_club", "ace_diamond", "king_heart"})),
              deck["ace_diamond"]);
    // With no trump, ace or 10 in the hand a draw decides, and 0.75 gives the last of the three
    // cards.
    testing::ScriptedDraws draws({0.75});
    EXPECT_EQ(maker.getBestAttackingCard(cards({"9_club", "king_heart", "9_heart"})), deck["9_heart"]);
}

TEST_F(AbstractBotMoveMakerTest, TrumpAttackLeadsLowOnlyOnceTheTopIsSafe) {
    const auto trumps = cards({"jack_spade", "jack_heart", "king_diamond", "7_diamond"});
    maker.look(trumps);
    // Point diamonds and higher trumps are out: only the jacks qualify, the weaker one is led.
    EXPECT_EQ(maker.getTrumphAttackingCard(trumps), deck["jack_heart"]);
    // Once every point diamond is in hand or seen, the weakest trump.
    maker.addKnownCard(NEXT, deck["ace_diamond"]);
    maker.addKnownCard(PREV, deck["10_diamond"]);
    // The king is in hand and the ace and 10 are reported. The queens may still be out, yet the
    // same hand now leads its lowest trump.
    EXPECT_EQ(maker.getTrumphAttackingCard(trumps), deck["7_diamond"]);
    // Without a queen or jack and with the top out: nothing.
    ProbeMoveMaker fresh;
    fresh.init(deck.all());
    fresh.look(cards({"king_diamond", "7_diamond"}));
    EXPECT_EQ(fresh.getTrumphAttackingCard(cards({"king_diamond", "7_diamond"})), nullptr);
    // The ace and 10 of diamonds are neither in this hand nor reported, so the answer is true.
    EXPECT_TRUE(fresh.arePlatieInHandsOfOpponents());
}

}  // namespace
}  // namespace vesk::bot
