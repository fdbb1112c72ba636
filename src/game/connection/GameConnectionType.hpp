#pragma once

#include <string>

namespace vesk::game {

// The kinds of transport a connect request can name.
class GameConnectionType {
public:
    static inline const std::string PEER_LAN = "GameConnectionType.PEER_LAN";        // the LAN peer group
    static inline const std::string LOCAL = "GameConnectionType.LOCAL";              // in-process, two computer players
    static inline const std::string GAME_CENTER = "GameConnectionType.GAME_CENTER";  // builds no transport
    static inline const std::string GOOGLE_PLAY = "GameConnectionType.GOOGLE_PLAY";  // builds no transport
};

}  // namespace vesk::game
