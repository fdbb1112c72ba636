#pragma once

#include <string>

namespace vesk::game {

// Ids of a round: seat signal and message kinds.
class GameRoundEvent {
public:
    static inline const std::string DECISION = "GameRoundEvent.DECISION";  // part of the set; never raised or sent
    static inline const std::string STARTED = "GameRoundEvent.STARTED";  // part of the set; never raised or sent
    static inline const std::string DIGGED = "GameRoundEvent.DIGGED";  // message kind of the burying
    static inline const std::string ROUND_STARTED_TO_PLAY = "GameRoundEvent.ROUND_STARTED_TO_PLAY";  // part of the set; never raised or sent
    static inline const std::string ENDED = "GameRoundEvent.ENDED";  // a round closed; seat signal and message kind
    static inline const std::string POINTS_COUNTED = "GameRoundEvent.POINTS_COUNTED";  // part of the set; never raised or sent
};

}  // namespace vesk::game
