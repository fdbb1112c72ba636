/*
 * Answers as second hand and narrows the lead for a defender in the vesk contract. It shares
 * secondHand and followPlainLead with the standard defender but moves the limits, and treats a
 * hand that cannot follow by the leader alone.
 */
#include "bot/movemaker/VeskMoveMakerMazais.hpp"

#include "game/domain/CardList.hpp"

namespace vesk::bot {

using game::CardList;
using game::CardPtr;
using game::CardVector;

CardVector VeskMoveMakerMazais::partnerSecondLeadCards(const CardVector& allowed) const {
    return getNonThurpCardsWhereCardsCountBiggerEqualAs(2, allowed);
}

CardPtr VeskMoveMakerMazais::attackingSeconHandCard(const CardVector& allowed) {
    const SecondHand hand = secondHand(allowed);
    // With a limit of 0, one card left in the suit still gives the fewest points to a declarer's
    // lead that cannot be beaten.
    if (hand.canFollow && !hand.ledTrump) return followPlainLead(hand, allowed, 0);
    if (hand.canFollow) {
        const unsigned stronger = getThrumpsCountInGameStrongerAs(hand.winner);
        if (hand.canBeat && hand.declarerLed) {
            // Takes one more stronger trump than the standard play: at 3 the hand goes on to the
            // next step instead of showing a platie.
            if (stronger >= 4) {
                if (auto card = getStrongestPlatie(allowed)) return card;
            }
            if (arePlatieInHandsOfOpponents()) return getStrongerCardAs(hand.winner, allowed);
            return getWeakestThrump(allowed);
        }
        if (hand.canBeat) {
            if (hand.value >= 10) return getStrongerCardAs(hand.winner, allowed);
            if (hand.value >= 4) {
                if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
            }
            return getLeastPointCard(allowed);
        }
        if (hand.declarerLed && stronger >= 4) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        return getLeastPointCard(allowed);
    }
    // Whatever was led, a hand that cannot follow plays by the two short lists.
    if (hand.declarerLed) {
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomNeedlesCard(allowed)) return card;
        // Several cards may share the highest points, so one of them is drawn at random.
        return randomOf(getMostPointCards(allowed));
    }
    if (auto card = randomNeedlesCard(allowed)) return card;
    return randomLeastPointCard(allowed);
}

}  // namespace vesk::bot
