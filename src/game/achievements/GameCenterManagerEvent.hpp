#pragma once

#include <string>

namespace vesk::game {

// The game centre's bus notification, sent when a game is left; nothing listens to it yet.
class GameCenterManagerEvent {
public:
    static inline const std::string RESET = "GameCenterManagerEvent.RESET";  // reset the game centre's state
};

}  // namespace vesk::game
