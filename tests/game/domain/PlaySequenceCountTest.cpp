/*
 * Counts the legal ways to play the first two tricks of seeded deals, once with the engine's rules
 * and once with a simple model, and expects equal numbers. Both counters work alike: they try each
 * allowed card of a seat, recurse to the next seat, and after three cards let the winner lead the
 * next trick. Each play is undone on the way back, so the hands return to the caller unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/domain/CardInfo.hpp"
#include "game/support/TestDeck.hpp"
#include "game/utils/TrickUtils.hpp"
#include "platform/core/Random.hpp"

namespace vesk::game {
namespace {

using test::TestDeck;

// ---- a naive model written straight from the rules, sharing no code with the engine ------------------------

const std::vector<std::string>& kOrder = test::kAbsoluteOrder;

// A lower place is a stronger card. An id missing from the list gets the list's size, so it ranks
// last and is no trump.
int place(const std::string& id) {
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), id) - kOrder.begin());
}
// The order lists the 14 trumps first, at places 0 to 13.
bool naiveTrump(const std::string& id) { return place(id) < 14; }
std::string naiveSuit(const std::string& id) { return id.substr(id.find('_') + 1); }

// The hand must still contain the card being tested, so callers ask before they remove it.
bool naiveAllowed(const std::string& card, const std::vector<std::string>& trick, const std::vector<std::string>& hand) {
    if (trick.empty()) return true;
    const std::string& led = trick.front();
    const auto follows = [&led](const std::string& c) {
        return naiveTrump(led) ? naiveTrump(c) : !naiveTrump(c) && naiveSuit(c) == naiveSuit(led);
    };
    if (std::none_of(hand.begin(), hand.end(), follows)) return true;
    return follows(card);
}

// Returns an offset from the leader, not a seat. For ace_club, 9_spade, 7_diamond the spade fails
// to follow and the trump wins, giving 2; with leader 1 that is seat (1 + 2) % 3 = 0.
int naiveWinner(const std::vector<std::string>& trick) {
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        const std::string& c = trick[static_cast<std::size_t>(i)];
        const std::string& b = trick[static_cast<std::size_t>(best)];
        const bool beats = naiveTrump(c) ? (!naiveTrump(b) || place(c) < place(b))
                                         : (!naiveTrump(b) && naiveSuit(c) == naiveSuit(trick[0]) &&
                                            naiveSuit(b) == naiveSuit(trick[0]) && place(c) < place(b));
        if (beats) best = i;
    }
    return best;
}

std::uint64_t naiveCount(std::vector<std::vector<std::string>>& hands, int leader, int tricksLeft) {
    // A finished line of play counts as one sequence.
    if (tricksLeft == 0) return 1;
    std::uint64_t total = 0;
    std::vector<std::string> trick;
    // Plays the cards of the trick seat by seat, from the leader on.
    const auto play = [&](auto& self, int seatOffset) -> void {
        if (seatOffset == 3) {
            const int winner = (leader + naiveWinner(trick)) % 3;
            total += naiveCount(hands, winner, tricksLeft - 1);
            return;
        }
        auto& hand = hands[static_cast<std::size_t>((leader + seatOffset) % 3)];
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // A copy is needed, as the erase below would invalidate a reference into the hand.
            const std::string card = hand[i];
            if (!naiveAllowed(card, trick, hand)) continue;
            hand.erase(hand.begin() + static_cast<long>(i));
            trick.push_back(card);
            self(self, seatOffset + 1);
            trick.pop_back();
            // Putting the card back at its old index keeps the order, so the loop's next index is
            // the next untried card.
            hand.insert(hand.begin() + static_cast<long>(i), card);
        }
    };
    play(play, 0);
    return total;
}

// ---- the same count with the engine's rules ----------------------------------------------------------------

std::uint64_t engineCount(std::vector<CardVector>& hands, int leader, int tricksLeft) {
    if (tricksLeft == 0) return 1;
    static const std::vector<std::string> seats{"S0", "S1", "S2"};
    std::uint64_t total = 0;
    TrickVO trick;
    const auto play = [&](auto& self, int seatOffset) -> void {
        if (seatOffset == 3) {
            // The engine names the winning seat itself, so the name only needs turning into a
            // number, with no leader offset to add.
            const std::string winner = TrickUtils::getTrickWinner(&trick);
            const int next = static_cast<int>(std::find(seats.begin(), seats.end(), winner) - seats.begin());
            total += engineCount(hands, next, tricksLeft - 1);
            return;
        }
        const int seat = (leader + seatOffset) % 3;
        auto& hand = hands[static_cast<std::size_t>(seat)];
        // The leader has no led card, and the null pointer makes every card allowed.
        const CardVO* led = trick.cardList().empty() ? nullptr : TrickUtils::cardOf(trick.cardList()[0].get()).get();
        for (std::size_t i = 0; i < hand.size(); ++i) {
            const CardPtr card = hand[i];
            if (!CardInfo::isCardAllowed(card.get(), led, hand)) continue;
            hand.erase(hand.begin() + static_cast<long>(i));
            TrickUtils::addCard(seats[static_cast<std::size_t>(seat)], card, &trick);
            self(self, seatOffset + 1);
            // Takes back the addCard above, so the next candidate meets the same trick.
            trick.cardList().pop_back();
            hand.insert(hand.begin() + static_cast<long>(i), card);
        }
    };
    play(play, 0);
    return total;
}

// For a few seeded deals, every legal sequence of the first two tricks is counted twice: with the engine's
// follow rule and trick winner, and with the naive model. A rule fault changes one count but not the other.
TEST(PlaySequenceCountTest, EngineAndNaiveModelCountTheSameSequences) {
    TestDeck deck;
    std::uint64_t grandTotal = 0;
    for (std::uint64_t seed : {1u, 7u, 42u, 2026u, 99991u}) {
        platform::SeededRandom random(seed);
        CardVector cards = deck.all();
        // Shuffles from the end; the bound of i + 1 lets a card also stay where it is.
        for (std::size_t i = cards.size() - 1; i > 0; --i) {
            std::swap(cards[i], cards[static_cast<std::size_t>(random.below(static_cast<int>(i) + 1))]);
        }
        std::vector<CardVector> hands(3);
        std::vector<std::vector<std::string>> names(3);
        // Deals 24 of the 26 cards, eight to each seat, and leaves two out. Both forms of the
        // hands get the same cards in the same order.
        for (std::size_t i = 0; i < 24; ++i) {
            hands[i % 3].push_back(cards[i]);
            names[i % 3].push_back(cards[i]->id());
        }
        // Seat 1 leads, and two tricks keep the search small.
        const std::uint64_t engine = engineCount(hands, 1, 2);
        const std::uint64_t naive = naiveCount(names, 1, 2);
        EXPECT_EQ(engine, naive) << "seed " << seed;
        EXPECT_GT(engine, 0u);
        grandTotal += engine;
    }
    // The deals differ, so the counts are not trivially alike.
    EXPECT_GT(grandTotal, 5u);
}

}  // namespace
}  // namespace vesk::game
