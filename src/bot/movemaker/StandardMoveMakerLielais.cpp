/*
 * Plays the declarer's cards in the standard contract. A lead goes through a fixed order of
 * attacks, and an answer is split by the number of cards on the table, then by whether the hand
 * can follow, whether a trump was led and whether the table can be beaten. The steps are ordered
 * preferences: a query that finds no card returns null and the next one is asked, so moving a line
 * changes the play.
 */
#include "bot/movemaker/StandardMoveMakerLielais.hpp"

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;

CardPtr StandardMoveMakerLielais::choseTurnStartCard(const CardVector& allowed) {
    if (auto card = getNonTrumphAttackingCard(allowed)) return card;
    if (auto card = getTrumphAttackingCardOf(allowed)) return card;
    return getBestAttackingCard(allowed);
}

CardPtr StandardMoveMakerLielais::choseAntwortCard(const CardVector& allowed) {
    return currentTableCards.size() >= 2 ? attackingThirdHandCard(allowed) : attackingSeconHandCard(allowed);
}

CardPtr StandardMoveMakerLielais::attackingSeconHandCard(const CardVector& allowed) {
    const CardPtr& led = neededCard;
    const bool ledTrump = CardInfo::isTrump(led.get());
    const bool canFollow = hasNeededSuit();
    const bool canBeat = canIBeatTable(currentTableCards, allowed);
    const unsigned value = led ? led->points() : 0;

    // With two hands done or still to come, a plain suit is followed the same way: win with the
    // strongest card, otherwise give the fewest points.
    if (canFollow && !ledTrump) {
        if (canBeat) return getStrongestCard(allowed);
        return getLeastPointCard(allowed);
    }
    if (canFollow) {
        if (canBeat) {
            if (value >= 10) return getStrongestCard(allowed);
            // A led trump worth 4 to 9 points is taken with the weakest card that beats it. A
            // cheaper one is taken only while a king, 10 or ace of diamonds may still be out; once
            // those are accounted for, the hand drops to the fewest points even though it could
            // win.
            if (arePlatieInHandsOfOpponents() || value >= 4) {
                return getStrongerCardAs(getStrongestCardOnTable(currentTableCards), allowed);
            }
        }
        return getLeastPointCard(allowed);
    }
    if (!ledTrump && canBeat) {
        if (auto card = ruffAsSecondHand(getCardCountLeftOnOtherHandsBySuit(led->suit()), allowed)) return card;
        return randomOf(allowed);
    }
    // A trump led to a hand without trumps, or a plain lead to a hand that holds no trump at all.
    if (auto card = randomNeedlesCard(allowed)) return card;
    return randomLeastPointCard(allowed);
}

// Picks a trump for a plain lead by how many cards of the suit are unseen: more cards left make it
// likelier that the next player must follow. Null sends the caller to a random allowed card.
CardPtr StandardMoveMakerLielais::ruffAsSecondHand(unsigned left, const CardVector& allowed) {
    const std::string& suit = neededCard->suit();
    if (left > 2) {
        // The high-point trump is risked first only if the next player has not yet played a plain
        // card of this suit.
        if (!nextPlayerDropedCard(suit)) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        if (auto card = getWeakestThrump(getThrumpJacksAndQueens(allowed))) return card;
        if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
        // Asked again without the condition, for a hand whose next player has played the suit and
        // that found nothing in the two steps before.
        return getStrongestPlatie(allowed);
    }
    if (left == 2) {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
        if (!nextPlayerDropedCard(suit)) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        if (!arePlatieInHandsOfOpponents()) {
            if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
        }
        if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
        if (auto card = getStrongestPlatie(allowed)) return card;
        return getStrongestCard(getNonPointThrumphs(allowed));
    }
    if (!arePlatieInHandsOfOpponents()) {
        if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
    }
    if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
    if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
    // Yields a card only while high-point diamonds may be out, since otherwise the same query has
    // already answered above. With one card left, a jack and a zero-point trump in hand, the jack
    // therefore goes first.
    if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
    // A plain king or 9 is thrown off before a high-point trump is spent, so here the trick may be
    // given up.
    if (auto card = randomNeedlesCard(allowed)) return card;
    return getStrongestPlatie(allowed);
}

CardPtr StandardMoveMakerLielais::attackingThirdHandCard(const CardVector& allowed) {
    const CardPtr& led = neededCard;
    const bool ledTrump = CardInfo::isTrump(led.get());
    const bool canFollow = hasNeededSuit();
    const CardPtr winner = getStrongestCardOnTable(currentTableCards);
    const bool canBeat = canIBeatTable(currentTableCards, winner, allowed);
    const unsigned value = getTableValue(currentTableCards);

    if (canFollow && !ledTrump) {
        if (canBeat) return getStrongestCard(allowed);
        return getLeastPointCard(allowed);
    }
    if (canFollow) {
        if (canBeat) {
            if (value >= 4) return getStrongerCardAs(winner, allowed);
            // Under 4 points on the table the weakest zero-point trump goes first, without a
            // comparison with the winner.
            if (auto card = getWeakestThrump(getNonPointThrumphs(allowed))) return card;
            return getStrongerCardAs(winner, allowed);
        }
        return getLeastPointCard(allowed);
    }
    if (ledTrump) {
        if (auto card = randomNeedlesCard(allowed)) return card;
        return randomLeastPointCard(allowed);
    }
    if (canBeat) {
        const CardPtr point = getStrongestPlatie(allowed);
        if (point && CardInfo::isCardStrongerAs(point.get(), winner.get())) return point;
        // A table of 5 points is not worth a trump if a plain king or 9 can be thrown off; from 6
        // points on the weakest winning card takes it.
        if (value >= 6) return getStrongerCardAs(winner, allowed);
        if (auto card = randomNeedlesCard(allowed)) return card;
        if (auto card = getStrongestCard(getNonPointThrumphs(allowed))) return card;
        return getStrongerCardAs(winner, allowed);
    }
    if (auto card = randomNeedlesCard(allowed)) return card;
    if (auto card = getWeakestThrump(getNonPointThrumphs(allowed))) return card;
    return randomLeastPointCard(allowed);
}

}  // namespace vesk::bot
