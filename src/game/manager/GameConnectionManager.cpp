#include "game/manager/GameConnectionManager.hpp"

#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/LocalConnection.hpp"
#include "game/connection/PeerLanConnection.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/PlayerController.hpp"

namespace vesk::game {

GameConnectionManager::GameConnectionManager() {
    auto& injector = foundation::Injector::getInstance();
    playerController = injector.injectById<PlayerController>(PlayerController::ID);
    gameMessageController = injector.injectById<GameMessageController>(GameMessageController::ID);
    if (gameMessageController) {
        // A send to one user comes straight, to the router that an active transport sets; a send to all comes
        // through the service's signal, which also tells of every message it delivers: the routing hears only the
        // sends.
        if (auto signal = gameMessageController->dispatcher()) {
            signal->addFor(GameMessageControllerEvent::SEND_MESSAGE_TO_ALL, this, &GameConnectionManager::onRouting);
        }
    }
    centralDispatcher()->add(this, &GameConnectionManager::onCentral);
}

GameConnectionManager::~GameConnectionManager() { destroy(); }

void GameConnectionManager::onCentral(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id == GameConnectionManagerEvent::CONNECT) {
        const auto* type = dataCast<std::string>(&data);
        if (!type) return;
        if (auto connection = build(*type)) addConnection(connection);
    } else if (id == GameConnectionManagerEvent::DISCONNECT) {
        if (auto connection = connection_) connection->disconnectFromServer();
    }
}

std::shared_ptr<IGameConnection> GameConnectionManager::build(const std::string& type) const {
    if (type == GameConnectionType::LOCAL) {
        return std::make_shared<LocalConnection>(playerController ? playerController->currentGame() : nullptr);
    }
    if (type == GameConnectionType::PEER_LAN) return std::make_shared<PeerLanConnection>(PeerLanConnection::GROUP_NAME);
    // The online types, and anything else, build nothing and leave the active transport in place.
    return nullptr;
}

void GameConnectionManager::addConnection(const std::shared_ptr<IGameConnection>& connection) {
    if (!connection) return;
    removeCurrentConnection();
    connection_ = connection;
    connection->setCentralDispatcher(centralDispatcher());
    // The sends to one user go to the transport straight, and its arrivals come straight to the routing service
    // where it hands them so; its signal tells the rest. Each callback holds what it calls: a running one is kept
    // until it returns even when the transport is replaced meanwhile, so a message copies no handle. A replaced
    // transport's callbacks are taken away before it goes.
    bool straight = false;
    if (const auto routing = gameMessageController) {
        routing->setRouter(this, [connection](const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
            connection->sendMessageToUser(userID, msg);
        });
        straight = connection->setArrival(
            [routing](const std::shared_ptr<CommunicationMessage>& msg) { routing->recievedMessage(msg); });
    }
    if (auto signal = connection->dispatcher()) {
        if (straight) {
            signal->addForIds({GameConnectionEvent::CONNECTED, GameConnectionEvent::DISCONECTED}, this,
                              &GameConnectionManager::onConnection);
        } else {
            signal->add(this, &GameConnectionManager::onConnection);
        }
    }
    connection->connectToServer();
}

void GameConnectionManager::removeCurrentConnection() {
    auto old = std::move(connection_);
    connection_.reset();
    if (!old) return;
    if (gameMessageController) gameMessageController->removeRouter(this);
    old->setArrival({});
    if (auto signal = old->dispatcher()) signal->removeOwner(this);
    old->destroy();
}

void GameConnectionManager::onConnection(const std::string& id, platform::Object* target, const platform::Data& data) {
    // A transport replaced meanwhile may still report from inside its own call; only the active one counts.
    if (!connection_ || target != connection_.get()) return;
    if (id == GameConnectionEvent::CONNECTED) {
        const auto* address = dataCast<std::string>(&data);
        const auto user = playerController ? playerController->playerData() : nullptr;
        if (user && address) user->setUserID(*address);
    } else if (id == GameConnectionEvent::DISCONECTED) {
        removeCurrentConnection();
        centralDispatcher()->dispatch(GameConnectionEvent::DISCONECTED, this);
    } else if (id == GameConnectionEvent::MESSAGE_RECIEVED) {
        const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data);
        if (msg && *msg && gameMessageController) gameMessageController->recievedMessage(*msg);
    }
}

void GameConnectionManager::onRouting(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id == GameMessageControllerEvent::SEND_MESSAGE_TO_ALL) {
        const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data);
        if (msg && *msg && connection_) connection_->sendMessageToAll(*msg);
    }
}

void GameConnectionManager::destroy() {
    ManagerBase::destroy();
    leaveCentralDispatcher();
    if (gameMessageController) {
        gameMessageController->removeRouter(this);
        if (auto signal = gameMessageController->dispatcher()) signal->removeOwner(this);
    }
    removeCurrentConnection();
    playerController.reset();
    gameMessageController.reset();
}

}  // namespace vesk::game
