#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/vo/CommunicationMessage.hpp"

namespace vesk::game {

// The routing service's inbox of held messages, oldest first, and its activation flag.
class GameMessageModel : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameMessageModel.ID";  // registry id

    using MessageList = std::vector<std::shared_ptr<CommunicationMessage>>;  // messages, oldest first

    GameMessageModel() = default;

    // Messages held while the service is inactive.
    MessageList inbox;
    // Used by nothing.
    MessageList outBox;
    // Whether arriving messages are delivered at once.
    bool activated = false;
};

}  // namespace vesk::game
