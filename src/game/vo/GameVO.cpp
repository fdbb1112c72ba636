/*
 * Keeps the user list and the base class's watch list in step: addUser() watches what it appends,
 * and the removals stop watching what they take out. Lookups and removals leave a missing list
 * unmade, while addUser() makes it through userList().
 */
#include "game/vo/GameVO.hpp"

namespace vesk::game {

GameVO::GameVO(std::string id, bool mazaVesk, bool galds)
    : BindableVO(std::move(id)), mazaVesk_(mazaVesk), galds_(galds) {}

void GameVO::addUser(const UserPtr& user) {
    if (!user) return;
    auto& users = *userList();
    if (users.size() >= MAX_USERS || getUserById(user->userID())) return;
    users.push_back(user);
    addToWatchList(user);
    sendUpdate(user);
}

UserPtr GameVO::removeUser(const UserPtr& user) { return user ? removeUserById(user->userID()) : nullptr; }

UserPtr GameVO::removeUserById(const std::string& id) {
    if (!userList_) return nullptr;
    for (auto it = userList_->begin(); it != userList_->end(); ++it) {
        if (*it && (*it)->userID() == id) {
            // This copy keeps the user alive past the erase, which matters because `id` may refer
            // to that user's own userID, as it does when removeUser() calls.
            UserPtr user = *it;
            userList_->erase(it);
            removeFromWatchList(user);
            return user;
        }
    }
    return nullptr;
}

void GameVO::removeAllUsers() {
    if (!userList_) return;
    for (const auto& user : *userList_) removeFromWatchList(user);
    userList_->clear();
}

UserPtr GameVO::getUserById(const std::string& id) const {
    if (!userList_) return nullptr;
    for (const auto& user : *userList_) {
        if (user && user->userID() == id) return user;
    }
    return nullptr;
}

void GameVO::destroy() {
    if (userList_) {
        // Taken out of the member first, so userList_ is already null while the users are
        // destroyed, and a repeated call skips this block.
        const std::shared_ptr<UserList> users = std::move(userList_);
        for (const auto& user : *users) {
            if (user) user->destroy();
        }
    }
    BindableVO::destroy();
}

}  // namespace vesk::game
