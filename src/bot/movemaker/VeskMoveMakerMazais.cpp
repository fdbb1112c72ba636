#include "bot/movemaker/VeskMoveMakerMazais.hpp"

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/PlayerRole.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;
using game::PlayerRole;

CardVector VeskMoveMakerMazais::partnerSecondLeadCards(const CardVector& allowed) const {
    return getNonThurpCardsWhereCardsCountBiggerEqualAs(2, allowed);
}

CardPtr VeskMoveMakerMazais::attackingSeconHandCard(const CardVector& allowed) {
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
        if (left == 0 && declarerLed) return firstOf(getMostPointCards(allowed));
        return firstOf(getLeastPointCards(allowed));
    }
    if (canFollow) {
        const unsigned stronger = getThrumpsCountInGameStrongerAs(winner);
        if (canBeat && declarerLed) {
            if (stronger >= 4) {
                if (auto card = getStrongestCard(getPlatie(allowed))) return card;
            }
            if (arePlatieInHandsOfOpponents()) return getStrongerCardAs(winner, allowed);
            return getWeakestThrump(allowed);
        }
        if (canBeat) {
            if (value >= 10) return getStrongerCardAs(winner, allowed);
            if (value >= 4) {
                if (auto card = getWeakestThrump(getCardsByType({CardList::JACK}, allowed))) return card;
            }
            return firstOf(getLeastPointCards(allowed));
        }
        if (declarerLed && stronger >= 4) {
            if (auto card = getStrongestCard(getPlatie(allowed))) return card;
        }
        return firstOf(getLeastPointCards(allowed));
    }
    // Whatever was led, a hand that cannot follow plays by the two short lists.
    if (declarerLed) {
        if (auto card = randomOf(getCardsByType({CardList::CARD_10}, allowed))) return card;
        if (auto card = randomOf(getNeedlesCards(allowed))) return card;
        return randomOf(getMostPointCards(allowed));
    }
    if (auto card = randomOf(getNeedlesCards(allowed))) return card;
    return randomOf(getLeastPointCards(allowed));
}

}  // namespace vesk::bot
