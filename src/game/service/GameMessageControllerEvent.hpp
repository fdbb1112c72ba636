#pragma once

#include <string>

namespace vesk::game {

// Ids of the message routing service's signal.
class GameMessageControllerEvent {
public:
    // data: the message (std::shared_ptr<CommunicationMessage>)
    static inline const std::string SEND_MESSAGE_TO_ALL = "GameMessageControllerEvent.SEND_MESSAGE_TO_ALL";
    // data: std::shared_ptr<UserMessageVO> with the addressee and the message
    static inline const std::string SEND_MESSAGE_TO_USER = "GameMessageControllerEvent.SEND_MESSAGE_TO_USER";
    // data: the message (std::shared_ptr<CommunicationMessage>)
    static inline const std::string RECIEVED_MESSAGE = "GameMessageControllerEvent.RECIEVED_MESSAGE";
    // never raised
    static inline const std::string RESPONSE_MESSAGE_RECIEVED = "GameMessageControllerEvent.RESPONSE_MESSAGE_RECIEVED";
};

}  // namespace vesk::game
