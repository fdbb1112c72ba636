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

bool CardInfo::containsNeededCard(const CardVO* led, std::span<const CardPtr> hand) {
    if (led == nullptr) return false;
    const bool ledTrump = isTrump(led);
    for (const auto& card : hand) {
        if (!card) continue;
        if (ledTrump) {
            if (isTrump(card.get())) return true;
        } else if (!isTrump(card.get()) && card->suit() == led->suit()) {
            return true;
        }
    }
    return false;
}

bool CardInfo::isCardAllowed(const CardVO* card, const CardVO* led, std::span<const CardPtr> hand) {
    if (card == nullptr) return false;
    if (led == nullptr || !containsNeededCard(led, hand)) return true;
    if (isTrump(led)) return isTrump(card);
    return !isTrump(card) && card->suit() == led->suit();
}

}  // namespace vesk::game
