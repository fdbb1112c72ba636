/*
 * Ranks card names by their place in one strongest-first list, so a lower index wins: "queen" at 0
 * beats "ace" at 2.
 */
#include "game/domain/CardList.hpp"

#include "game/domain/OrderedNames.hpp"

namespace vesk::game {

const std::array<std::string_view, 8>& CardList::order() {
    static const std::array<std::string_view, 8> ranks{"queen", "jack", "ace", "10", "king", "9", "8", "7"};
    return ranks;
}

int CardList::rankIndex(std::string_view rank) { return OrderedNames::indexOf(order(), rank); }

bool CardList::isCardStrongerAs(std::string_view first, std::string_view second) {
    return OrderedNames::isBefore(order(), first, second);
}

}  // namespace vesk::game
