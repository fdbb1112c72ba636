#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

bool PlayerPositions::isPosition(std::string_view seat) { return seat == FIRST || seat == SECOND || seat == THIRD; }

const std::string& PlayerPositions::canonical(std::string_view seat) {
    if (seat == FIRST) return FIRST;
    if (seat == SECOND) return SECOND;
    if (seat == THIRD) return THIRD;
    return NONE;
}

const std::string& PlayerPositions::getNextPositionFromPosition(std::string_view seat) {
    if (seat == FIRST) return SECOND;
    if (seat == SECOND) return THIRD;
    return FIRST;
}

const std::string& PlayerPositions::getPreviousPositionFromPosition(std::string_view seat) {
    if (seat == SECOND) return FIRST;
    if (seat == THIRD) return SECOND;
    return THIRD;
}

}  // namespace vesk::game
