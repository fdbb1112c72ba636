#pragma once

#include <memory>

#include "game/vo/CommunicationMessage.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// A computer player as the in-process transport holds it. It takes part in the game only through its own seat.
class IVeskBot : public platform::Object {
public:
    ~IVeskBot() override = default;

    // Sets its seat up for the game (which holds all three users) and opens the seat's handshake.
    virtual void init(const GamePtr& game) = 0;
    // Does nothing: a computer player receives messages only through its seat.
    virtual void recieveMessage(const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // The player it plays for.
    virtual UserPtr user() const = 0;
    // Its own signal; never raised.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // Tears its seat down and cancels every pending wait and send; inert afterwards.
    virtual void destroy() = 0;
};

}  // namespace vesk::game
