/*
 * Plays to lose tricks: a lead tries low plain cards first, and an answer stays under the winning
 * trump or sheds points where it can. Second and third hand share one routine, which reads the
 * trick and led card the base holds for the current choice. Subclasses vary the lead steps and the
 * unavoidable win through virtual methods.
 */
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"

#include <algorithm>

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;

CardPtr MazaVeskMoveMakerLielais::choseTurnStartCard(const CardVector& allowed) {
    if (auto card = randomOf(lowLeadCards(allowed))) return card;
    return leadWithoutLowCards(allowed);
}

CardVector MazaVeskMoveMakerLielais::lowLeadCards(const CardVector& allowed) const {
    // The shortest suits are picked before played ones are dropped, so this can be empty although
    // a longer suit is still unplayed.
    return getCardsThatWhereNotUsed(getSmallestNonThrumphCardsWithLeastCount(allowed));
}

CardPtr MazaVeskMoveMakerLielais::leadWithoutLowCards(const CardVector& allowed) const {
    if (auto card = getWeakestThrumpOf(allowed)) return card;
    return randomLeastPointCard(getNonThrumpCards(allowed));
}

CardPtr MazaVeskMoveMakerLielais::trumpOverWinner(const CardVector& allowed) const {
    return getWeakestThrump(allowed);
}

CardPtr MazaVeskMoveMakerLielais::choseAntwortCard(const CardVector& allowed) {
    return currentTableCards.size() >= 2 ? attackingThirdHandCard(allowed) : attackingSeconHandCard(allowed);
}

CardPtr MazaVeskMoveMakerLielais::attackingSeconHandCard(const CardVector& allowed) { return answer(allowed); }

CardPtr MazaVeskMoveMakerLielais::attackingThirdHandCard(const CardVector& allowed) { return answer(allowed); }

CardPtr MazaVeskMoveMakerLielais::answer(const CardVector& allowed) {
    const bool ledTrump = CardInfo::isTrump(neededCard.get());
    const CardPtr winner = getStrongestCardOnTable(currentTableCards);
    if (hasNeededSuit()) {
        if (!ledTrump) return randomLeastPointCard(allowed);
        if (canIGetUnderTable(currentTableCards, allowed)) return getThrumphWeakerAs(winner, allowed);
        return trumpOverWinner(allowed);
    }
    const CardVector plain = getNonThrumpCards(allowed);
    // Unable to follow, it discards the dearest type first: from the ace and 9 of spades, the ace
    // goes.
    for (const auto& type : {CardList::ACE, CardList::CARD_10, CardList::KING, CardList::CARD_9}) {
        if (auto card = randomOf(getCardsByType({type}, plain))) return card;
    }
    // Only trumps remain here, since every plain card is one of the four types above.
    if (CardInfo::isTrump(winner.get())) {
        const CardVector trumps = getThrumps(allowed);
        const bool under = std::any_of(trumps.begin(), trumps.end(), [&](const CardPtr& card) {
            return !CardInfo::isCardStrongerAs(card.get(), winner.get());
        });
        if (under) return getThrumphWeakerAs(winner, allowed);
        return trumpOverWinner(allowed);
    }
    // A plain card is winning, so any trump takes the trick; the weakest is spent.
    return getWeakestThrump(allowed);
}

}  // namespace vesk::bot
