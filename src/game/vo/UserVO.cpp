/*
 * Passes the id to the base unmoved, because the address is then made from it.
 */
#include "game/vo/UserVO.hpp"

namespace vesk::game {

UserVO::UserVO(std::string id, std::string nick) : BindableVO(id), nick_(std::move(nick)), userID_(id) {}

}  // namespace vesk::game
