#pragma once

#include <string>

namespace vesk::game {

// Kinds and payload types of game information messages.
class GameMessage {
public:
    static inline const std::string GAME_INITED = "GameMessage.GAME_INITED";  // a seat is ready to play (only answers travel)
    static inline const std::string GAME_CARDS = "GameMessage.GAME_CARDS";  // a dealt hand with the table cards
    static inline const std::string ROUND_DECISION = "GameMessage.ROUND_DECISION";  // a bid
    static inline const std::string ROUND_STATE = "GameMessage.ROUND_STATE";  // payload type of the burying and the round end
    static inline const std::string TURN_STATE = "GameMessage.TURN_STATE";  // payload type of a played card and a trick end
};

}  // namespace vesk::game
