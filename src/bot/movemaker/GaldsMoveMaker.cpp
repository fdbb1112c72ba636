/*
 * Replaces the parent's two lead steps and its pick when a trump must win; the answer logic is
 * inherited.
 */
#include "bot/movemaker/GaldsMoveMaker.hpp"

namespace vesk::bot {

using game::CardPtr;
using game::CardVector;

CardVector GaldsMoveMaker::lowLeadCards(const CardVector& allowed) const {
    return getSmallestNonThrumphCardsWithLeastCount(allowed);
}

CardPtr GaldsMoveMaker::leadWithoutLowCards(const CardVector& allowed) const {
    // An empty list yields none, so only an all-trump hand leads a trump.
    if (auto card = randomOf(getNonThrumpCards(allowed))) return card;
    return getWeakestThrump(allowed);
}

CardPtr GaldsMoveMaker::trumpOverWinner(const CardVector& allowed) const { return getStrongestCard(allowed); }

}  // namespace vesk::bot
