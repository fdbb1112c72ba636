/*
 * Picks a defender's lead and answers. choseTurnStartCard decides the lead by who plays next, and
 * choseAntwortCard sends an answer to the second-hand or third-hand method by the number of cards
 * on the table. Both answers split on whether the hand can follow and whether a trump was led,
 * then go down a list of choices in which the first helper that yields a card decides, so the
 * order of the steps is the strategy. nextPlayerRole, neededCard and currentTableCards must
 * already describe the current trick.
 */
#include "bot/movemaker/StandardMoveMakerMazais.hpp"

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/PlayerRole.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;
using game::PlayerRole;

CardPtr StandardMoveMakerMazais::choseTurnStartCard(const CardVector& allowed) {
    if (nextPlayerRole == PlayerRole::LIELAIS) {
        // The limit falls from 4 to 3 to 2, and at 2 the pick turns from the strongest card to the
        // one with the fewest points.
        if (auto card = getStrongestOfLongSuits(4, allowed)) return card;
        if (auto card = getStrongestOfLongSuits(3, allowed)) return card;
        if (auto card = getLeastPointOfLongSuits(2, allowed)) {
            return card;
        }
        if (auto card = randomOf(getNonThrumpCards(allowed))) return card;
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
        return getLeastPointCard(allowed);
    }
    // The list comes from a virtual method, so a subclass can change the favoured suits without
    // touching this order. When it yields no card, the next step widens to all the plain cards.
    if (auto card = getLeastPointCard(partnerSecondLeadCards(allowed))) return card;
    if (auto card = getLeastPointCard(getNonThrumpCards(allowed))) return card;
    if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
    if (auto card = getWeakestThrump(getThrumpJacksAndQueens(allowed))) return card;
    return getLeastPointCard(allowed);
}

CardVector StandardMoveMakerMazais::partnerSecondLeadCards(const CardVector& allowed) const {
    return getNonThurpCardsWhereCardsCountLessOrEqualAs(2, allowed);
}

CardPtr StandardMoveMakerMazais::choseAntwortCard(const CardVector& allowed) {
    return currentTableCards.size() >= 2 ? attackingThirdHandCard(allowed) : attackingSeconHandCard(allowed);
}

StandardMoveMakerMazais::SecondHand StandardMoveMakerMazais::secondHand(const CardVector& allowed) const {
    SecondHand hand{};
    hand.led = neededCard;
    hand.ledTrump = CardInfo::isTrump(hand.led.get());
    hand.canFollow = hasNeededSuit();
    // Must be set before canBeat, which is measured against it.
    hand.winner = getStrongestCardOnTable(currentTableCards);
    hand.canBeat = canIBeatTable(currentTableCards, hand.winner, allowed);
    hand.value = hand.led ? hand.led->points() : 0;
    // At second hand one of the two other players has led and the other comes next, so a defender
    // coming next means that the declarer led.
    hand.declarerLed = nextPlayerRole == PlayerRole::MAZAIS;
    return hand;
}

CardPtr StandardMoveMakerMazais::followPlainLead(const SecondHand& hand, const CardVector& allowed,
                                                 unsigned ledPlainLeftAtMost) {
    // Reads the led card without a check, so a card must lie on the table, although secondHand
    // itself counts an empty lead as 0 points.
    const unsigned left = getCardCountLeftOnOtherHandsBySuit(hand.led->suit());
    if (hand.canBeat) {
        // With the partner leading, only a count of exactly 2 brings out the strongest card; 1 or
        // 3 left gives the fewest points.
        if (hand.declarerLed || left == 2) return getStrongestCard(allowed);
        return getLeastPointCard(allowed);
    }
    // With the declarer leading and one card left, a limit of 1 gives the most points, while a
    // limit of 0 still gives the fewest.
    if (left <= ledPlainLeftAtMost && hand.declarerLed) return getMostPointCard(allowed);
    return getLeastPointCard(allowed);
}

CardPtr StandardMoveMakerMazais::attackingSeconHandCard(const CardVector& allowed) {
    const SecondHand hand = secondHand(allowed);
    if (hand.canFollow && !hand.ledTrump) return followPlainLead(hand, allowed, 1);
    if (hand.canFollow) {
        // Counts the trumps above the card now winning. When the declarer led, the partner still
        // has to play and may hold one of them, which is why a high count lets a platie go on the
        // table.
        const unsigned stronger = getThrumpsCountInGameStrongerAs(hand.winner);
        if (hand.canBeat && hand.declarerLed) {
            if (stronger >= 3) {
                if (auto card = getStrongestPlatie(allowed)) return card;
            }
            if (arePlatieInHandsOfOpponents() || hand.value >= 10) return getStrongerCardAs(hand.winner, allowed);
            return getWeakestThrump(allowed);
        }
        if (hand.canBeat) {
            // A led card of 10 points or more calls for the strongest card and one of 4 to 9 for
            // the weakest jack; below 4, or without a jack, the fewest points go.
            if (hand.value >= 10) return getStrongestCard(allowed);
            if (hand.value >= 4) {
                if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
            }
            return getLeastPointCard(allowed);
        }
        if (hand.declarerLed && stronger >= 3) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        return getLeastPointCard(allowed);
    }
    if (hand.ledTrump) {
        const unsigned stronger = getThrumpsCountInGameStrongerAs(hand.winner);
        if (hand.declarerLed) {
            // The test turns round with the leader: 3 stronger trumps release a 10 when the
            // declarer led, but hold it back when the partner did.
            if (stronger > 2) {
                if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
            }
            if (auto card = randomNeedlesCard(allowed)) return card;
            return randomOf(allowed);
        }
        if (stronger <= 2) {
            if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        }
        if (auto card = randomNeedlesCard(allowed)) return card;
        return randomLeastPointCard(allowed);
    }
    // A plain lead that the hand cannot follow.
    if (hand.declarerLed) {
        if (auto card = getStrongestPlatie(allowed)) return card;
        // Only a led ace or 10 draws the weakest trump this early; on a lower lead the hand first
        // offers a 10, then a randomNeedlesCard.
        if (hand.led->type() == CardList::ACE || hand.led->type() == CardList::CARD_10) {
            if (auto card = getWeakestThrumpOf(allowed)) return card;
        }
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomNeedlesCard(allowed)) return card;
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
        return randomOf(allowed);
    }
    if (hand.value >= 10) {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
        if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
        return randomOf(allowed);
    }
    if (auto card = randomNeedlesCard(allowed)) return card;
    // A jack is tried while the opponents hold a platie, a non-point trump otherwise; without one,
    // both cases fall through to the weakest trump.
    if (!arePlatieInHandsOfOpponents()) {
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
    } else {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
    }
    if (auto card = getWeakestThrumpOf(allowed)) return card;
    return randomOf(allowed);
}

CardPtr StandardMoveMakerMazais::attackingThirdHandCard(const CardVector& allowed) {
    const CardPtr& led = neededCard;
    const bool ledTrump = CardInfo::isTrump(led.get());
    const bool canFollow = hasNeededSuit();
    const CardPtr winner = getStrongestCardOnTable(currentTableCards);
    const bool canBeat = canIBeatTable(currentTableCards, winner, allowed);
    const bool partnerHolds = isTableTakenByOurTeam();
    // Taken from the whole table and not from the led card alone, so the limit of 6 below does not
    // compare with the second hand's 4 and 10.
    const unsigned value = getTableValue(currentTableCards);

    if (canFollow && !ledTrump) {
        if (partnerHolds) return getMostPointCard(allowed);
        // This is the last card of the trick, so nothing can overtake the strongest card.
        if (canBeat) return getStrongestCard(allowed);
        return getLeastPointCard(allowed);
    }
    if (canFollow) {
        if (partnerHolds) {
            if (auto card = getStrongestPlatie(allowed)) return card;
        }
        if (canBeat) {
            // With 5 points on the table the weakest non-point trump is tried first; with 6 the
            // hand goes straight to a card picked against the winner.
            if (value >= 6) return getStrongerCardAs(winner, allowed);
            if (auto card = getWeakestThrump(getNonPointThrumphs(allowed))) return card;
            return getStrongerCardAs(winner, allowed);
        }
        return getLeastPointCard(allowed);
    }
    if (ledTrump) {
        if (partnerHolds) {
            if (auto card = getMostPointCard(getNonThrumpCards(allowed))) return card;
        }
        if (auto card = randomNeedlesCard(allowed)) return card;
        return randomLeastPointCard(allowed);
    }
    if (partnerHolds) {
        // Points go to the partner in falling order, and the weakest trump is the last resort once
        // no plain card is left.
        if (auto card = randomOf(getCardsByType({CardList::ACE}, allowed))) return card;
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomOf(getCardsByType({CardList::KING}, allowed))) return card;
        if (auto card = randomOf(getNonThrumpCards(allowed))) return card;
        return getWeakestThrump(allowed);
    }
    if (canBeat) {
        const CardPtr point = getStrongestPlatie(allowed);
        // canBeat may be true because of another card, so the platie is compared with the winner
        // on its own. If it fails and the table holds 5 points or fewer, the hand turns to a
        // randomNeedlesCard although it could win.
        if (point && CardInfo::isCardStrongerAs(point.get(), winner.get())) return point;
        if (value >= 6) return getStrongerCardAs(winner, allowed);
        if (auto card = randomNeedlesCard(allowed)) return card;
        return randomOf(allowed);
    }
    if (auto card = randomNeedlesCard(allowed)) return card;
    return randomOf(allowed);
}

}  // namespace vesk::bot
