#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/vo/CardVO.hpp"

namespace vesk::game {

// What one seat can know of the other two seats' hands in a contract, and whether a move they claim is possible.
// It learns only from cards that leave hands (played or buried) and from the table cards; it sends nothing and
// raises nothing, so it is tested without messages.
class MoveAudit {
public:
    // A move another seat claims: `seat` plays `card` onto a trick led by `led` (null: it leads); `other` is the
    // third seat; `ownHand` is the auditing seat's hand; `deck` all 26 cards.
    struct Move {
        const std::string& seat;
        const std::string& other;
        const CardPtr& card;
        const CardVO* led;
        const CardVector& ownHand;
        const CardVector& deck;
    };

    // Forgets everything: a new contract. With `declarerHoldsTable` (the standard contract) the table cards are
    // with `declarer` until it buries or plays them (unknown to the declarer itself, which holds them); otherwise
    // they are out of every hand.
    void startContract(bool declarerHoldsTable, const std::string& declarer, const std::string& ownSeat,
                       const CardVector& tableCards);
    // Forgets everything.
    void clear();

    // `card` left the hand of `seat` onto the table; `led` is the card that led the trick (null when it leads).
    void notePlayed(const std::string& seat, const CardPtr& card, const CardVO* led);
    // `card` left the hand of `seat` without being played (buried).
    void noteOut(const std::string& seat, const CardPtr& card);

    // Whether the card is out of every hand.
    bool isOut(const CardVO& card) const;
    // Cards played in the contract so far.
    std::size_t cardsPlayed() const { return played_; }

    // Why the move cannot be what it claims; empty when it may be.
    std::string fault(const Move& move) const;

private:
    // A set of cards, one bit per card slot (the deck holds each slot once).
    using CardSet = std::uint32_t;
    static CardSet bitOf(const CardVO& card);
    static CardSet setOf(const CardVector& cards);
    // Whether the seat at that place (-1: no seat) is known to hold the card.
    bool knownToHold(int seat, const CardVO& card) const;
    // Why the unfollowed move breaks the follow rule; empty when no breach can be proven.
    std::string followFault(const Move& move) const;

    // What is known per seat is kept by the seat's place; a seat text that is no seat id teaches nothing, and
    // neither does a card outside the orders, which no deck holds.
    CardSet out_ = 0;                       // cards out of every hand
    std::array<unsigned, 3> voids_{};       // per seat, the follow classes it cannot follow
    std::array<CardSet, 3> knownHeld_{};    // per seat, the cards it is known to hold
    std::size_t played_ = 0;                // cards played in the contract
};

}  // namespace vesk::game
