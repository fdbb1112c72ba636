#pragma once

#include <string>

namespace vesk::game {

// The commands a seat sends another.
class GameCommand {
public:
    static inline const std::string MAKE_DECISION = "GameCommand.MAKE_DECISION";  // bid now
    static inline const std::string MAKE_MOVE = "GameCommand.MAKE_MOVE";  // play a card now
    static inline const std::string DEAL = "GameCommand.DEAL";  // deal the next round
    static inline const std::string ADD_MESSAGE = "GameCommand.ADD_MESSAGE";  // show a chat line
};

}  // namespace vesk::game
