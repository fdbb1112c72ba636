#pragma once

namespace vesk::game {

// The data of "GameListManagerEvent.CREATE_GAME": the options of the game to make.
struct GameOptionsVO {
    bool mazaVesk = false;  // the little contract may be bid
    bool galds = true;      // an all-pass round is played as the table game
};

}  // namespace vesk::game
