#pragma once

#include <string>

namespace vesk::game {

// Ids of the current-game service's signal.
class CurrentGameControllerEvent {
public:
    static inline const std::string MESSAGE_ADDED = "CurrentGameControllerEvent.MESSAGE_ADDED";  // flag written
};

}  // namespace vesk::game
