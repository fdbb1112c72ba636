#include "screens/info/CardWeightTableRight.hpp"

#include "screens/info/TrumpOrder.hpp"

namespace vesk::screens::info {

namespace {
// The right table goes on where the left one's eight rows end.
constexpr unsigned FIRST = 8;
}

std::string CardWeightTableRight::getCardTypeByRow(unsigned row) {
    const auto& t = TrumpOrder::trumps();
    return FIRST + row < t.size() ? t[FIRST + row].rank : std::string();
}

std::string CardWeightTableRight::getCardSuitByRow(unsigned row) {
    const auto& t = TrumpOrder::trumps();
    return FIRST + row < t.size() ? t[FIRST + row].suit : std::string();
}

}  // namespace vesk::screens::info
