#pragma once

#include <string>

namespace vesk::game {

// The data of "GameManagerEvent.ADD_MESSAGE": a chat line from another seat.
struct ChatLineVO {
    std::string nick;  // the sender's nick
    std::string txt;   // the chat text
};

}  // namespace vesk::game
