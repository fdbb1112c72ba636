#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

bool PlayerPositions::isPosition(std::string_view seat) { return seat == FIRST || seat == SECOND || seat == THIRD; }

const std::string& PlayerPositions::canonical(std::string_view seat) {
    if (seat == FIRST) return FIRST;
    if (seat == SECOND) return SECOND;
    if (seat == THIRD) return THIRD;
    return NONE;
}

int PlayerPositions::indexOfText(std::string_view seat) {
    // The ids differ only past their common prefix; a text of another length is none of them.
    if (seat.size() != FIRST.size() && seat.size() != SECOND.size()) return -1;
    if (seat == FIRST) return 0;
    if (seat == SECOND) return 1;
    if (seat == THIRD) return 2;
    return -1;
}

const std::string& PlayerPositions::atIndex(int index) {
    switch (index) {
        case 0: return FIRST;
        case 1: return SECOND;
        case 2: return THIRD;
        default: return NONE;
    }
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
