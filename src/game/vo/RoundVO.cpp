#include "game/vo/RoundVO.hpp"

namespace vesk::game {

void RoundVO::releaseTricks() { std::map<std::string, TrickList>().swap(trickList_); }

void RoundVO::destroy() {
    type_.clear();
    playerCardPoints_.clear();
    for (auto& [seat, tricks] : trickList_) tricks.clear();
    trickList_.clear();
}

}  // namespace vesk::game
