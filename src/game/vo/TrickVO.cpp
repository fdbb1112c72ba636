#include "game/vo/TrickVO.hpp"

namespace vesk::game {

void TrickVO::destroy() {
    for (const auto& pair : cardList_) {
        if (pair) pair->destroy();
    }
    cardList_.clear();
    trickWinner_.clear();
    trickPoints_ = 0;
}

}  // namespace vesk::game
