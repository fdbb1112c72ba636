#pragma once

#include <string>

namespace vesk::screens::game {

// Display event of the turn arrow, without data: a turn or a text change has ended.
class MovementIndicatorEvent {
public:
    static inline const std::string READY = "MovementIndicatorEvent.READY";
};

}  // namespace vesk::screens::game
