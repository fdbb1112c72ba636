#pragma once

#include <string>

namespace vesk::game {

// Ids of the seat signal.
class GameManagerEvent {
public:
    static inline const std::string MAKE_MOVE = "GameManagerEvent.MAKE_MOVE";  // the seat must play a card now
    static inline const std::string MAKE_DECISION = "GameManagerEvent.MAKE_DECISION";  // the seat must bid now
    static inline const std::string ADD_CARD_TO_TABLE = "GameManagerEvent.ADD_CARD_TO_TABLE";  // another seat's card joined the trick
    static inline const std::string DIGG_CARDS = "GameManagerEvent.DIGG_CARDS";  // the declarer must bury two cards
    static inline const std::string START_TO_PLAY = "GameManagerEvent.START_TO_PLAY";  // a new hand and the table cards are in place
    static inline const std::string START_ROUND = "GameManagerEvent.START_ROUND";  // a contract is settled
    static inline const std::string CURRENT_PLAYER_CHANGED = "GameManagerEvent.CURRENT_PLAYER_CHANGED";  // the seat map stored its current seat
    static inline const std::string ADD_MESSAGE = "GameManagerEvent.ADD_MESSAGE";  // a chat line arrived
    static inline const std::string OPPONENT_PASSED = "GameManagerEvent.OPPONENT_PASSED";  // another seat passed
    static inline const std::string UPDATE_CURRENT_PLAYER = "GameManagerEvent.UPDATE_CURRENT_PLAYER";  // display hint: whose turn to show
    static inline const std::string CURRENT_GAME_STATE_CHANGED = "GameManagerEvent.CURRENT_GAME_STATE_CHANGED";  // the round data stored its state
};

}  // namespace vesk::game
