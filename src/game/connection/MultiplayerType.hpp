#pragma once

#include <string>

namespace vesk::game {

// Values of a game record's multiplayerType; nothing sets them in this build.
class MultiplayerType {
public:
    static inline const std::string GOOGLE_PLAY = "google_play";  // an online game of one store
    static inline const std::string GAME_CENTER = "game_center";  // an online game of the other store
};

}  // namespace vesk::game
