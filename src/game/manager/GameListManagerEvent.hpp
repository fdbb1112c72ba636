#pragma once

#include <string>

namespace vesk::game {

// Requests to the game list manager on the central bus.
class GameListManagerEvent {
public:
    // Make and adopt a new game; data: a std::shared_ptr<GameOptionsVO>. Nothing sends it in this build.
    static inline const std::string CREATE_GAME = "GameListManagerEvent.CREATE_GAME";
    // Adopt a game; data: the GamePtr. Sent by the new-game form.
    static inline const std::string ADD_GAME = "GameListManagerEvent.ADD_GAME";
};

}  // namespace vesk::game
