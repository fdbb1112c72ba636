#pragma once

#include <string>

namespace vesk::game {

// Ids of a seat's message manager signal.
class GameMessageManagerEvent {
public:
    // Every awaited answer of a kind arrived; data: the kind id.
    static inline const std::string MESSAGE_CONFIRMED = "GameMessageManagerEvent.MESSAGE_CONFIRMED";
    // A request or command addressed to the seat arrived; data: the std::shared_ptr<CommunicationMessage>.
    static inline const std::string MESSAGE_RECIEVED = "GameMessageManagerEvent.MESSAGE_RECIEVED";
};

}  // namespace vesk::game
