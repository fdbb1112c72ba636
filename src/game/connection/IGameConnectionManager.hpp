#pragma once

#include <memory>

#include "game/connection/IGameConnection.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// The owner of the one active transport.
class IGameConnectionManager {
public:
    virtual ~IGameConnectionManager() = default;

    // Replaces the active transport with this one and connects it; nothing for none.
    virtual void addConnection(const std::shared_ptr<IGameConnection>& connection) = 0;
    // Destroys and forgets the active transport, without any notice.
    virtual void removeCurrentConnection() = 0;
    // The manager's own signal; nothing is raised on it.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // Stops listening, destroys the active transport and drops its references.
    virtual void destroy() = 0;
};

}  // namespace vesk::game
