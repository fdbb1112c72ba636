#pragma once

#include <string>

namespace vesk::game {

// Ids of the answer counter's signal.
class MessageConfirmatorEvent {
public:
    // Every awaited answer of one kind has arrived; data: the kind id.
    static inline const std::string CONFIRMED = "MessageConfirmatorEvent.CONFIRMED";
};

}  // namespace vesk::game
