/*
 * Keeps a trick's winner in one of two forms, a pointer to the shared seat id or a text of its
 * own. The setter fills one and empties the other, and trickWinner() looks at the pointer first.
 */
#include "game/vo/TrickVO.hpp"

#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

void TrickVO::setTrickWinner(const std::string& value) {
    // No winner, as every reused trick is first given.
    if (value.empty()) {
        seatWinner_ = nullptr;
        trickWinner_.clear();
        return;
    }
    // The address of this string is stored, so it has to outlive the trick. An empty result means
    // that the value is no seat id.
    const std::string& seat = PlayerPositions::atIndex(PlayerPositions::indexOf(value));
    seatWinner_ = seat.empty() ? nullptr : &seat;
    if (seatWinner_ != nullptr) {
        trickWinner_.clear();
    } else {
        trickWinner_ = value;
    }
}

void TrickVO::destroy() {
    for (const auto& pair : cardList_) {
        if (pair) pair->destroy();
    }
    cardList_.clear();
    trickWinner_.clear();
    seatWinner_ = nullptr;
    trickPoints_ = 0;
}

}  // namespace vesk::game
