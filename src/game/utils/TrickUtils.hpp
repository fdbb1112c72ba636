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
    // With a spare (an emptied trick that nobody else holds) the trick is the spare, and the source keeps the
    // room of the spare's list.
    static TrickPtr creatTrick(PairList&& source, TrickPtr spare = nullptr);

    // Appends a pair of the seat and the card to the trick; nothing without a trick.
    static void addCard(const std::string& playerID, const CardPtr& card, TrickVO* trick);

    // The card of a (seat, card) pair, or null.
    static CardPtr cardOf(const foundation::KeyPairVO* pair);
    // The same read in place, for a reader that keeps no reference.
    static const CardVO* cardIn(const foundation::KeyPairVO* pair) {
        const CardPtr* card = pair != nullptr ? pair->valueAs<CardPtr>() : nullptr;
        return card != nullptr ? card->get() : nullptr;
    }

    // The trick's cards in play order.
    static CardVector getCards(const TrickVO* trick);

    // The sum of the cards' points.
    static int getPoints(const TrickVO* trick);

    // The seat that takes the trick (the id of its pair, valid while the trick keeps the pair); the empty text
    // unless the trick holds exactly three cards.
    static const std::string& getTrickWinner(const TrickVO* trick);

    // Sets the trick's winner and card points as the two above give them, reading each card once.
    static void score(TrickVO* trick);
};

}  // namespace vesk::game
