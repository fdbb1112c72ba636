/*
 * Makes the chat list and signal at construction, so neither starts out null.
 */
#include "game/service/CurrentGameModel.hpp"

namespace vesk::game {

CurrentGameModel::CurrentGameModel()
    : messageList_(std::make_shared<MessageList>()), dispatcher_(std::make_shared<platform::Signal>()) {}

}  // namespace vesk::game
