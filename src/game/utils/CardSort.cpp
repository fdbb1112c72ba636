#include "game/utils/CardSort.hpp"

namespace vesk::game {

int CardSort::compareRecords(const CardVO* first, const CardVO* second) {
    if (first == nullptr) return 1;
    if (second == nullptr) return -1;
    // Trick strength implies the absolute order; asking it first keeps the two rules visibly in step.
    if (CardInfo::isCardStrongerAs(first, second)) return -1;
    return CardInfo::isAbsoluteCardStrongerAs(first, second) ? -1 : 1;
}

}  // namespace vesk::game
