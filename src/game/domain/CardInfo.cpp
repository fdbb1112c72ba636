#include "game/domain/CardInfo.hpp"

#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::game {

bool CardInfo::isTrump(const CardVO* card) {
    if (card == nullptr) return false;
    return card->suit() == SuitList::DIAMOND || card->type() == CardList::JACK || card->type() == CardList::QUEEN;
}

bool CardInfo::compare(const CardVO* first, const CardVO* second, bool orderPlainSuits) {
    if (first == nullptr || second == nullptr || first == second) return false;
    const bool firstTrump = isTrump(first);
    const bool secondTrump = isTrump(second);
    if (firstTrump != secondTrump) return firstTrump;
    if (firstTrump) {
        if (first->type() == second->type()) return SuitList::isSuitStrongerAs(first->suit(), second->suit());
        return CardList::isCardStrongerAs(first->type(), second->type());
    }
    if (first->suit() == second->suit()) return CardList::isCardStrongerAs(first->type(), second->type());
    // A plain card of another suit never wins a trick; hands still order the plain suits.
    return orderPlainSuits && SuitList::isSuitStrongerAs(first->suit(), second->suit());
}

bool CardInfo::isCardStrongerAs(const CardVO* first, const CardVO* second) { return compare(first, second, false); }

bool CardInfo::isAbsoluteCardStrongerAs(const CardVO* first, const CardVO* second) {
    return compare(first, second, true);
}

const std::string& CardInfo::followClass(const CardVO& card) {
    static const std::string trump = "trump";
    return isTrump(&card) ? trump : card.suit();
}

bool CardInfo::follows(const CardVO* card, const CardVO* led) {
    if (card == nullptr || led == nullptr) return false;
    const bool ledTrump = isTrump(led);
    if (isTrump(card) != ledTrump) return false;
    return ledTrump || card->suit() == led->suit();
}

bool CardInfo::containsNeededCard(const CardVO* led, std::span<const CardPtr> hand) {
    if (led == nullptr) return false;
    for (const auto& card : hand) {
        if (follows(card.get(), led)) return true;
    }
    return false;
}

bool CardInfo::isCardAllowed(const CardVO* card, const CardVO* led, std::span<const CardPtr> hand) {
    if (card == nullptr) return false;
    if (led == nullptr || !containsNeededCard(led, hand)) return true;
    return follows(card, led);
}

std::size_t CardInfo::winnerIndex(std::span<const CardPtr> cards) {
    if (cards.empty() || !cards.front()) return static_cast<std::size_t>(-1);
    std::size_t best = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (cards[i] && isCardStrongerAs(cards[i].get(), cards[best].get())) best = i;
    }
    return best;
}

CardVector CardInfo::allowedCards(std::span<const CardPtr> hand, const CardVO* led) {
    CardVector allowed;
    const bool mustFollow = containsNeededCard(led, hand);
    for (const auto& card : hand) {
        if (card && (!mustFollow || follows(card.get(), led))) allowed.push_back(card);
    }
    return allowed;
}

}  // namespace vesk::game
