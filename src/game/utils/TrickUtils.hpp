#pragma once

#include <string>

#include "game/vo/CardVO.hpp"
#include "game/vo/TrickVO.hpp"

namespace vesk::game {

// Operations on trick records.
class TrickUtils {
public:
    // A new trick holding a new pair (same seat, same card) for each source pair, in order.
    static TrickPtr creatTrick(const PairList& source);
    // A new trick that takes the source's pairs themselves, in order (null pairs dropped); the source is left empty.
    static TrickPtr creatTrick(PairList&& source);

    // Appends a pair of the seat and the card to the trick; nothing without a trick.
    static void addCard(const std::string& playerID, const CardPtr& card, TrickVO* trick);

    // The card of a (seat, card) pair, or null.
    static CardPtr cardOf(const foundation::KeyPairVO* pair);

    // The trick's cards in play order.
    static CardVector getCards(const TrickVO* trick);

    // The sum of the cards' points.
    static int getPoints(const TrickVO* trick);

    // The seat that takes the trick (the id of its pair, valid while the trick keeps the pair); the empty text
    // unless the trick holds exactly three cards.
    static const std::string& getTrickWinner(const TrickVO* trick);
};

}  // namespace vesk::game
