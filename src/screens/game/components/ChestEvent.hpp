#pragma once

#include <string>

namespace vesk::screens::game {

// Display events of the burying box, without data: the two cards are confirmed, or given back.
class ChestEvent {
public:
    static inline const std::string CONFIRM = "ChestEvent.CONFIRM";
    static inline const std::string RESET = "ChestEvent.RESET";
};

}  // namespace vesk::screens::game
