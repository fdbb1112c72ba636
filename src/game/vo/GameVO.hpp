#pragma once

#include <memory>
#include <string>

#include "foundation/baseutils/BindableVO.hpp"
#include "game/vo/UserVO.hpp"

namespace vesk::game {

// A game: up to three users unique by userID, in joining order, and the game's options.
class GameVO : public foundation::BindableVO {
public:
    static constexpr std::size_t MAX_USERS = 3;  // a game of Vesk has three seats

    explicit GameVO(std::string id, bool mazaVesk = false, bool galds = true);

    // The users in joining order (the seat order); made empty on first read, also after destroy.
    const std::shared_ptr<UserList>& userList() {
        if (!userList_) userList_ = std::make_shared<UserList>();
        return userList_;
    }

    // Appends the user when there is room and no user with its userID, watches it and reports
    // "WatcherEvent.UPDATE" with the user as data; otherwise changes nothing.
    void addUser(const UserPtr& user);
    // Removes the user with the same userID; gives it, or null.
    UserPtr removeUser(const UserPtr& user);
    // Removes the first user whose userID equals `id`; gives it, or null.
    UserPtr removeUserById(const std::string& id);
    // Empties the user list.
    void removeAllUsers();
    // The first user whose userID (not id) equals `id`, or null.
    UserPtr getUserById(const std::string& id) const;

    // Whether the little contract may be bid.
    bool mazaVesk() const { return mazaVesk_; }
    void setMazaVesk(bool value) { mazaVesk_ = value; }
    // Whether an all-pass round is played as the table game.
    bool galds() const { return galds_; }
    void setGalds(bool value) { galds_ = value; }
    // A MultiplayerType value; nothing sets it.
    const std::string& multiplayerType() const { return multiplayerType_; }
    void setMultiplayerType(std::string value) { multiplayerType_ = std::move(value); }

    // Read by nothing.
    unsigned level = 1;

    // Destroys every user record, drops the list, then the signal and watcher; harmless when repeated.
    void destroy() override;

private:
    std::shared_ptr<UserList> userList_;  // the users in joining order
    bool mazaVesk_ = false;  // whether the little contract may be bid
    bool galds_ = true;  // whether the table game is played
    std::string multiplayerType_;  // a MultiplayerType value, or empty
};

// A shared game record.
using GamePtr = std::shared_ptr<GameVO>;

}  // namespace vesk::game
