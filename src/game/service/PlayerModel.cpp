/*
 * Decides whether the local user sits in a full game.
 */
#include "game/service/PlayerModel.hpp"

namespace vesk::game {

bool PlayerModel::isPlaying() const {
    if (!currentGame_ || !playerData_) return false;
    const auto& users = *currentGame_->userList();
    if (users.size() < GameVO::MAX_USERS) return false;
    for (const auto& user : users) {
        // Ids are compared, not pointers, so another record of the same user counts.
        if (user && user->userID() == playerData_->id()) return true;
    }
    return false;
}

}  // namespace vesk::game
