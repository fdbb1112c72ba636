/*
 * Picks the card for second hand by how many cards of the led plain suit are left: more than two
 * keeps the standard order, exactly two has its own, and one or none a third.
 */
#include "bot/movemaker/VeskMoveMakerLielais.hpp"

#include "game/domain/CardList.hpp"

namespace vesk::bot {

using game::CardList;
using game::CardPtr;
using game::CardVector;

CardPtr VeskMoveMakerLielais::ruffAsSecondHand(unsigned left, const CardVector& allowed) {
    if (left > 2) return StandardMoveMakerLielais::ruffAsSecondHand(left, allowed);
    if (left == 2) {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
        if (!nextPlayerDropedCard(neededCard->suit())) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
        if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
        // Serves the case where the nextPlayerDropedCard test skipped this same choice above; the
        // result may be empty.
        return getStrongestPlatie(allowed);
    }
    if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
    if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
    if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
    // With one or no card left, a randomNeedlesCard goes before a platie is given up.
    if (auto card = randomNeedlesCard(allowed)) return card;
    return getStrongestPlatie(allowed);
}

}  // namespace vesk::bot
