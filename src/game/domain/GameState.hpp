#pragma once

#include <string>

namespace vesk::game {

// The states of a seat's round.
class GameState {
public:
    static inline const std::string STARTED = "GameState.STARTED";  // the seat is set up for a game
    static inline const std::string DEALING = "GameState.DEALING";  // a deal is being made or awaited
    static inline const std::string DECISION = "GameState.DECISION";  // the seat must bid
    static inline const std::string DIGING = "GameState.DIGING";  // the declarer must bury two cards
    static inline const std::string PLAYING = "GameState.PLAYING";  // tricks are being played
    static inline const std::string MOVE = "GameState.MOVE";  // the seat must play a card
    static inline const std::string POINTS_COUNTING = "GameState.POINTS_COUNTING";  // part of the set; never set
    static inline const std::string TRICK_SAVE = "GameState.TRICK_SAVE";  // part of the set; never set
    static inline const std::string ROUND_ENDED = "GameState.ROUND_ENDED";  // part of the set; never set
};

}  // namespace vesk::game
