/*
 * Ranks suits by their place in one fixed array, which both lookups search, so reordering it
 * changes indexes and comparisons together.
 */
#include "game/domain/SuitList.hpp"

#include "game/domain/OrderedNames.hpp"

namespace vesk::game {

const std::array<std::string_view, 4>& SuitList::order() {
    // Static, so the returned reference outlives the call; spade at 1 stands above diamond at 3.
    static const std::array<std::string_view, 4> suits{"club", "spade", "heart", "diamond"};
    return suits;
}

int SuitList::suitIndex(std::string_view suit) { return OrderedNames::indexOf(order(), suit); }

bool SuitList::isSuitStrongerAs(std::string_view first, std::string_view second) {
    return OrderedNames::isBefore(order(), first, second);
}

}  // namespace vesk::game
