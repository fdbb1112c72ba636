#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/BindableVO.hpp"
#include "foundation/baseutils/SharedName.hpp"

namespace vesk::game {

// A player: record id, display name and transport address.
class UserVO final : public foundation::BindableVO {
public:
    UserVO(std::string id, std::string nick);

    // The display name given at construction.
    const std::string& nick() const { return nick_; }

    // The transport address by which messages are addressed and seats are found; starts equal to the id.
    const std::string& userID() const { return userID_.text(); }
    // The same as a shared name, so that matching it against a message's sender or addressee is by identity.
    const foundation::SharedName& userIDName() const { return userID_; }
    void setUserID(std::string_view value) { userID_ = foundation::SharedName(value); }

private:
    std::string nick_;  // the shown name
    foundation::SharedName userID_;  // the transport address
};

// A shared user record.
using UserPtr = std::shared_ptr<UserVO>;
// A game's users in joining order, which is the seat order.
using UserList = std::vector<UserPtr>;

}  // namespace vesk::game
