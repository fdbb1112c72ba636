#pragma once

#include <string>

namespace vesk::game {

// Ids of a trick: seat signal and message kinds.
class GameTurnEvent {
public:
    static inline const std::string START = "GameTurnEvent.START";  // part of the set; never raised or sent
    static inline const std::string MOVE = "GameTurnEvent.MOVE";  // message kind of a played card
    static inline const std::string END = "GameTurnEvent.END";  // a trick closed; seat signal and message kind
};

}  // namespace vesk::game
