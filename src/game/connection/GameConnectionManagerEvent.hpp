#pragma once

#include <string>

namespace vesk::game {

// Requests to the connection manager over the central bus.
class GameConnectionManagerEvent {
public:
    // data: a GameConnectionType value; builds and connects that transport
    static inline const std::string CONNECT = "GameConnectionManagerEvent.CONNECT";
    // no data; disconnects the active transport
    static inline const std::string DISCONNECT = "GameConnectionManagerEvent.DISCONNECT";
    // never raised
    static inline const std::string CONNECTION_ESTABLISHED = "GameConnectionManagerEvent.CONNECTION_ESTABLISHED";
    // never raised
    static inline const std::string CONNECTION_FAILED_TO_ESTABLISH =
        "GameConnectionManagerEvent.CONNECTION_FAILED_TO_ESTABLISH";
};

}  // namespace vesk::game
