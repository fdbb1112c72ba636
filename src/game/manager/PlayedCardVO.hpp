#pragma once

#include <memory>
#include <string>

#include "game/vo/CardVO.hpp"

namespace vesk::game {

// The data of "GameManagerEvent.ADD_CARD_TO_TABLE": another seat's card that joined the trick.
struct PlayedCardVO {
    std::string player;  // seat id of the card's player
    CardPtr card;        // the card, a record of the deck
};

}  // namespace vesk::game
