#pragma once

#include <string>

namespace vesk::game {

// A transport's signal, raised with the transport as target.
class GameConnectionEvent {
public:
    // data: the own address (std::string)
    static inline const std::string CONNECTED = "GameConnectionEvent.CONNECTED";
    // no data
    static inline const std::string CONNECTION_FAILED = "GameConnectionEvent.CONNECTION_FAILED";
    // no data; also the connection manager's notice on the central bus
    static inline const std::string DISCONECTED = "GameConnectionEvent.DISCONECTED";
    // data: the received message (std::shared_ptr<CommunicationMessage>)
    static inline const std::string MESSAGE_RECIEVED = "GameConnectionEvent.MESSAGE_RECIEVED";
    // data: the new peer's address
    static inline const std::string USER_JOINED = "GameConnectionEvent.USER_JOINED";
    // data: the departed peer's address
    static inline const std::string USER_LEFT = "GameConnectionEvent.USER_LEFT";
};

}  // namespace vesk::game
