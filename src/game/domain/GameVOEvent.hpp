#pragma once

#include <string>

namespace vesk::game {

// Ids of a seat's game handshake.
class GameVOEvent {
public:
    static inline const std::string GAME_INITED = "GameVOEvent.GAME_INITED";  // both other seats answered the opening request
};

}  // namespace vesk::game
