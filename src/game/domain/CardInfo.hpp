#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "game/vo/CardVO.hpp"

namespace vesk::game {

// The card rules, in one place for the round engine, the computer players, the screens and the tutorial.
// Pure functions over the shared card records; a missing card is a null pointer.
class CardInfo {
public:
    // Whether the card is a trump: every diamond, every queen and every jack.
    static bool isTrump(const CardVO* card) { return card != nullptr && card->trump(); }
    // The trump rule on the places of a suit and a rank in their orders (-1: a name outside them).
    static bool isTrumpOf(int suitIndex, int rankIndex);

    // Trick strength: whether `first` beats `second` when both lie in one trick.
    static bool isCardStrongerAs(const CardVO* first, const CardVO* second);

    // Whether `first` stands before `second` in the absolute order that sorts hands (a strict total order).
    static bool isAbsoluteCardStrongerAs(const CardVO* first, const CardVO* second);

    // Whether a hand can follow the led card: a trump against a led trump, else a plain card of the led suit.
    static bool containsNeededCard(const CardVO* led, std::span<const CardPtr> hand);

    // The class a card follows: "trump" for every trump, else its suit.
    static const std::string& followClass(const CardVO& card);
    // The same class as a small number: TRUMP_CLASS for every trump, else 1 + the suit's place in the order; -1
    // for a plain card of a suit outside the order.
    static int followClassIndex(const CardVO& card) {
        if (card.trump()) return TRUMP_CLASS;
        return card.suitIndex() >= 0 ? card.suitIndex() + 1 : -1;
    }
    static constexpr int TRUMP_CLASS = 0;  // the follow class of the trumps

    // A card's slot: its rank's place in the order times the suits plus its suit's place, 0 to SLOTS - 1, so
    // that a set of cards fits the bits of one word; -1 for a rank or suit outside the orders.
    static int slotOf(int rankIndex, int suitIndex) {
        return rankIndex < 0 || suitIndex < 0 ? -1 : rankIndex * SUITS + suitIndex;
    }
    static int slotOf(const CardVO& card) { return slotOf(card.rankIndex(), card.suitIndex()); }
    static constexpr int SUITS = 4;  // suits in the order
    static constexpr int SLOTS = 8 * SUITS;  // ranks times suits

    // Whether `card` follows `led`: both trumps, or both plain cards of one suit.
    static bool follows(const CardVO* card, const CardVO* led);

    // The cards of `hand` that may be played onto a trick led by `led` (null: empty trick), in hand order.
    static CardVector allowedCards(std::span<const CardPtr> hand, const CardVO* led);
    // The same into `out`, which is emptied first and keeps its room.
    static void allowedCards(std::span<const CardPtr> hand, const CardVO* led, CardVector& out);

    // The place of the card that takes a trick of `cards` in play order (the first led); npos for a trick without
    // a led card. Missing later cards take nothing.
    static std::size_t winnerIndex(std::span<const CardPtr> cards);
    static std::size_t winnerIndex(std::span<const CardVO* const> cards);

    // The follow rule for one card of a hand: may `card` be played onto a trick led by `led` (null: empty trick)?
    static bool isCardAllowed(const CardVO* card, const CardVO* led, std::span<const CardPtr> hand);

private:
    // Shared steps of trick strength and the absolute order; they differ only for plain cards of two suits.
    static bool compare(const CardVO* first, const CardVO* second, bool orderPlainSuits);
};

}  // namespace vesk::game
