/*
 * Reads rank and suit straight from the start of the shared trump list, row 0 being its first
 * entry; rows past the end give empty strings.
 */
#include "screens/info/CardWeightTableLeft.hpp"

#include "screens/info/TrumpOrder.hpp"

namespace vesk::screens::info {

std::string CardWeightTableLeft::getCardTypeByRow(unsigned row) {
    const auto& t = TrumpOrder::trumps();
    return row < t.size() ? t[row].rank : std::string();
}

std::string CardWeightTableLeft::getCardSuitByRow(unsigned row) {
    const auto& t = TrumpOrder::trumps();
    return row < t.size() ? t[row].suit : std::string();
}

}  // namespace vesk::screens::info
