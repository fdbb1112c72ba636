#pragma once

#include "foundation/baseutils/SharedName.hpp"
#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/MessageType.hpp"

namespace vesk::game {

// The fixed names that the seats' messages carry (types, kinds, payload types and states), each made a shared name
// once, so that writing a message interns no text and reading one may compare names by identity. The texts are
// those of their holder classes, which are made before these in every file that includes this one.
struct MessageNames {
    using Name = foundation::SharedName;
    static inline const Name INFO_REQUEST{MessageType::INFO_REQUEST};
    static inline const Name INFO_RESPONSE{MessageType::INFO_RESPONSE};
    static inline const Name COMMAND{MessageType::COMMAND};
    static inline const Name GAME_INITED{GameMessage::GAME_INITED};
    static inline const Name GAME_CARDS{GameMessage::GAME_CARDS};
    static inline const Name ROUND_DECISION{GameMessage::ROUND_DECISION};
    static inline const Name ROUND_STATE{GameMessage::ROUND_STATE};
    static inline const Name TURN_STATE{GameMessage::TURN_STATE};
    static inline const Name MOVE{GameTurnEvent::MOVE};
    static inline const Name TURN_END{GameTurnEvent::END};
    static inline const Name DIGGED{GameRoundEvent::DIGGED};
    static inline const Name ROUND_ENDED{GameRoundEvent::ENDED};
    static inline const Name USER_INIT{GameConnectionMessage::USER_INIT};
    static inline const Name ADD_MESSAGE{GameCommand::ADD_MESSAGE};
};

}  // namespace vesk::game
