#pragma once

#include <string>
#include <vector>

#include "game/vo/CardVO.hpp"
#include "game/vo/RoundVO.hpp"

namespace vesk::game {

// Whether a scored round is whole: the deck is the deck of Vesk (26 cards, 14 trumps, 120 points) and each of its
// cards is in exactly one place (a trick, a hand, or set aside), and the seats' game points sum to zero (but in the
// table game, whose two losers lose 2 each while the third seat wins 2).
class RoundAudit {
public:
    // What a seat-independent observer knows of the round's end.
    struct Input {
        const CardVector& deck;
        const RoundVO& round;
        const std::vector<std::string>& seats;  // every seat of the game
        const std::vector<CardVector>& hands;   // what each seat still holds (a round may end early)
        const CardVector& aside;                // the table cards, when nobody took them
    };

    // Why the round is not whole; empty when it is.
    static std::string fault(const Input& in);

    // What one seat sees at any moment: no card is in two of its places (its hand, the trick on the table and the
    // round's closed tricks) and each is a card of the deck. Empty when that holds; `round` may be null.
    static std::string seatFault(const CardVector& deck, const CardVector& hand, const PairList& inPlay,
                                 const RoundVO* round, const std::vector<std::string>& seats);
};

}  // namespace vesk::game
