#pragma once

#include <string>

namespace vesk::screens::game {

// Display event of the card table, without data: a trick has been gathered.
class DeskEvent {
public:
    static inline const std::string CARD_MOVE_READY = "DeskEvent.CARD_MOVE_READY";
};

}  // namespace vesk::screens::game
