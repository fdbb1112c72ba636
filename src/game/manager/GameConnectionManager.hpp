#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ManagerBase.hpp"
#include "game/connection/IGameConnectionManager.hpp"

namespace vesk::game {

class GameMessageController;
class PlayerController;

// Owns the one active transport: builds the one a connect request on the central bus names, passes the routing
// service's sends on to it, hands what it delivers back to the routing service, makes the address it reports
// the local user's userID, and turns its disconnection into "GameConnectionEvent.DISCONECTED" on the bus.
class GameConnectionManager : public foundation::ManagerBase, public IGameConnectionManager {
public:
    // Looks up the player and routing services and starts listening to the routing service and the bus.
    GameConnectionManager();
    ~GameConnectionManager() override;

    // --- IGameConnectionManager ---
    void addConnection(const std::shared_ptr<IGameConnection>& connection) override;
    void removeCurrentConnection() override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return ManagerBase::dispatcher(); }
    void destroy() override;

    // The active transport, or none.
    const std::shared_ptr<IGameConnection>& connection() const { return connection_; }

private:
    // The central bus: connect and disconnect requests.
    void onCentral(const std::string& id, platform::Object* target, const platform::Data& data);
    // The active transport's signal.
    void onConnection(const std::string& id, platform::Object* target, const platform::Data& data);
    // The routing service's signal: sends to all, to hand to the transport.
    void onRouting(const std::string& id, platform::Object* target, const platform::Data& data);
    // The transport a connection type names, or none.
    std::shared_ptr<IGameConnection> build(const std::string& type) const;

    std::shared_ptr<IGameConnection> connection_;               // the active transport, owned
    std::shared_ptr<PlayerController> playerController;         // the player service
    std::shared_ptr<GameMessageController> gameMessageController;  // the routing service
};

}  // namespace vesk::game
