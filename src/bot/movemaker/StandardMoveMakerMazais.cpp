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
        if (auto card = getStrongestCard(getNonThurpCardsWhereCardsCountBiggerEqualAs(4, allowed))) return card;
        if (auto card = getStrongestCard(getNonThurpCardsWhereCardsCountBiggerEqualAs(3, allowed))) return card;
        if (auto card = firstOf(getLeastPointCards(getNonThurpCardsWhereCardsCountBiggerEqualAs(2, allowed)))) {
            return card;
        }
        if (auto card = randomOf(getNonThrumpCards(allowed))) return card;
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
        return firstOf(getLeastPointCards(allowed));
    }
    if (auto card = firstOf(getLeastPointCards(partnerSecondLeadCards(allowed)))) return card;
    if (auto card = firstOf(getLeastPointCards(getNonThrumpCards(allowed)))) return card;
    if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
    if (auto card = getWeakestThrump(getThrumpJacksAndQueens(allowed))) return card;
    return firstOf(getLeastPointCards(allowed));
}

CardVector StandardMoveMakerMazais::partnerSecondLeadCards(const CardVector& allowed) const {
    return getNonThurpCardsWhereCardsCountLessOrEqualAs(2, allowed);
}

CardPtr StandardMoveMakerMazais::choseAntwortCard(const CardVector& allowed) {
    return currentTableCards.size() >= 2 ? attackingThirdHandCard(allowed) : attackingSeconHandCard(allowed);
}

CardPtr StandardMoveMakerMazais::attackingSeconHandCard(const CardVector& allowed) {
    const CardPtr& led = neededCard;
    const bool ledTrump = CardInfo::isTrump(led.get());
    const bool canFollow = hasNeededSuit();
    const bool canBeat = canIBeatTable(currentTableCards, allowed);
    const unsigned value = led ? led->points() : 0;
    const bool declarerLed = nextPlayerRole == PlayerRole::MAZAIS;
    const CardPtr winner = getStrongestCardOnTable(currentTableCards);

    if (canFollow && !ledTrump) {
        const unsigned left = getCardCountLeftOnOtherHandsBySuit(led->suit());
        if (canBeat) {
            if (declarerLed || left == 2) return getStrongestCard(allowed);
            return firstOf(getLeastPointCards(allowed));
        }
        if (left <= 1 && declarerLed) return firstOf(getMostPointCards(allowed));
        return firstOf(getLeastPointCards(allowed));
    }
    if (canFollow) {
        const unsigned stronger = getThrumpsCountInGameStrongerAs(winner);
        if (canBeat && declarerLed) {
            if (stronger >= 3) {
                if (auto card = getStrongestCard(getPlatie(allowed))) return card;
            }
            if (arePlatieInHandsOfOpponents() || value >= 10) return getStrongerCardAs(winner, allowed);
            return getWeakestThrump(allowed);
        }
        if (canBeat) {
            if (value >= 10) return getStrongestCard(allowed);
            if (value >= 4) {
                if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
            }
            return firstOf(getLeastPointCards(allowed));
        }
        if (declarerLed && stronger >= 3) {
            if (auto card = getStrongestCard(getPlatie(allowed))) return card;
        }
        return firstOf(getLeastPointCards(allowed));
    }
    if (ledTrump) {
        const unsigned stronger = getThrumpsCountInGameStrongerAs(winner);
        if (declarerLed) {
            if (stronger > 2) {
                if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
            }
            if (auto card = randomOf(getNeedlesCards(allowed))) return card;
            return randomOf(allowed);
        }
        if (stronger <= 2) {
            if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        }
        if (auto card = randomOf(getNeedlesCards(allowed))) return card;
        return randomOf(getLeastPointCards(allowed));
    }
    // A plain lead that the hand cannot follow.
    if (declarerLed) {
        if (auto card = getStrongestCard(getPlatie(allowed))) return card;
        if (led->type() == CardList::ACE || led->type() == CardList::CARD_10) {
            if (auto card = getWeakestThrump(getThrumps(allowed))) return card;
        }
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomOf(getNeedlesCards(allowed))) return card;
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
        return randomOf(allowed);
    }
    if (value >= 10) {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
        if (auto card = getWeakestThrump(getCardsByType({CardList::QUEEN}, allowed))) return card;
        return randomOf(allowed);
    }
    if (auto card = randomOf(getNeedlesCards(allowed))) return card;
    if (!arePlatieInHandsOfOpponents()) {
        if (auto card = randomOf(getNonPointThrumphs(allowed))) return card;
    } else {
        if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
    }
    if (auto card = getWeakestThrump(getThrumps(allowed))) return card;
    return randomOf(allowed);
}

CardPtr StandardMoveMakerMazais::attackingThirdHandCard(const CardVector& allowed) {
    const CardPtr& led = neededCard;
    const bool ledTrump = CardInfo::isTrump(led.get());
    const bool canFollow = hasNeededSuit();
    const bool canBeat = canIBeatTable(currentTableCards, allowed);
    const bool partnerHolds = isTableTakenByOurTeam();
    const CardPtr winner = getStrongestCardOnTable(currentTableCards);
    const unsigned value = getTableValue(currentTableCards);

    if (canFollow && !ledTrump) {
        if (partnerHolds) return firstOf(getMostPointCards(allowed));
        if (canBeat) return getStrongestCard(allowed);
        return firstOf(getLeastPointCards(allowed));
    }
    if (canFollow) {
        if (partnerHolds) {
            if (auto card = getStrongestCard(getPlatie(allowed))) return card;
        }
        if (canBeat) {
            if (value >= 6) return getStrongerCardAs(winner, allowed);
            if (auto card = getWeakestThrump(getNonPointThrumphs(allowed))) return card;
            return getStrongerCardAs(winner, allowed);
        }
        return firstOf(getLeastPointCards(allowed));
    }
    if (ledTrump) {
        if (partnerHolds) {
            if (auto card = firstOf(getMostPointCards(getNonThrumpCards(allowed)))) return card;
        }
        if (auto card = randomOf(getNeedlesCards(allowed))) return card;
        return randomOf(getLeastPointCards(allowed));
    }
    if (partnerHolds) {
        if (auto card = randomOf(getCardsByType({CardList::ACE}, allowed))) return card;
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomOf(getCardsByType({CardList::KING}, allowed))) return card;
        if (auto card = randomOf(getNonThrumpCards(allowed))) return card;
        return getWeakestThrump(allowed);
    }
    if (canBeat) {
        const CardPtr point = getStrongestCard(getPlatie(allowed));
        if (point && CardInfo::isCardStrongerAs(point.get(), winner.get())) return point;
        if (value >= 6) return getStrongerCardAs(winner, allowed);
        if (auto card = randomOf(getNeedlesCards(allowed))) return card;
        return randomOf(allowed);
    }
    if (auto card = randomOf(getNeedlesCards(allowed))) return card;
    return randomOf(allowed);
}

}  // namespace vesk::bot
