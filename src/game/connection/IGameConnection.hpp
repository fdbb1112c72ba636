#pragma once

#include <memory>
#include <string>

#include "game/vo/CommunicationMessage.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// A transport between the seats of a game; it reports on its own signal (GameConnectionEvent ids).
class IGameConnection : public platform::Object {
public:
    ~IGameConnection() override = default;

    // The transport's own signal; nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // The central bus, handed in by the connection manager.
    virtual void setCentralDispatcher(std::shared_ptr<platform::Signal> bus) = 0;
    virtual std::shared_ptr<platform::Signal> centralDispatcher() const = 0;
    // Starts; reports "GameConnectionEvent.CONNECTED" with its own address when ready.
    virtual void connectToServer() = 0;
    // Stops; reports "GameConnectionEvent.DISCONECTED" when stopped.
    virtual void disconnectFromServer() = 0;
    // Delivers to every other member.
    virtual void sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // Delivers to the member with address `id`, with the message's reciever set to it.
    virtual void sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // Stops, releases what it made and raises nothing more.
    virtual void destroy() = 0;
};

}  // namespace vesk::game
