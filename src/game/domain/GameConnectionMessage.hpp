#pragma once

#include <string>

namespace vesk::game {

// Kinds of the connection handshake.
class GameConnectionMessage {
public:
    static inline const std::string USER_INIT = "GameConnectionMessage.USER_INIT";  // a seat's opening request to the other seats
    static inline const std::string USER_UPDATE_REQUEST = "GameConnectionMessage.USER_UPDATE_REQUEST";  // never sent
    static inline const std::string USER_UPDATE_RESPONSE = "GameConnectionMessage.USER_UPDATE_RESPONSE";  // never sent
    static inline const std::string USER_INFO = "GameConnectionMessage.USER_INFO";  // never sent
};

}  // namespace vesk::game
