#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

bool PlayerPositions::isPosition(std::string_view seat) { return indexOfText(seat) >= 0; }

const std::string& PlayerPositions::canonical(std::string_view seat) { return atIndex(indexOfText(seat)); }

int PlayerPositions::indexOfText(std::string_view seat) {
    // The ids share their prefix and differ in the letter after it: that letter picks the one id to compare with.
    static const std::size_t letter = FIRST.find('.') + 1;
    if (seat.size() <= letter) return -1;
    switch (seat[letter]) {
        case 'F': return seat == FIRST ? 0 : -1;
        case 'S': return seat == SECOND ? 1 : -1;
        case 'T': return seat == THIRD ? 2 : -1;
        default: return -1;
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
