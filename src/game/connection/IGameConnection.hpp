#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/connection/GameConnectionEvent.hpp"
#include "game/vo/CommunicationMessage.hpp"
#include "platform/core/HeldFunction.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// A transport between the seats of a game; it reports on its own signal (GameConnectionEvent ids).
class IGameConnection : public platform::Object {
public:
    // Takes one arrived message.
    using Arrival = std::function<void(const std::shared_ptr<CommunicationMessage>&)>;

    ~IGameConnection() override = default;

    // Lets whoever routes the arrivals (the connection manager) take them straight, ahead of the signal's
    // listeners, rather than hear "GameConnectionEvent.MESSAGE_RECIEVED" on the signal; the signal still tells
    // the others. True when this transport hands them so; an empty function stops it.
    virtual bool setArrival(Arrival arrival) {
        (void)arrival;
        return false;
    }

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

protected:
    // For the transports that take an arrival: holds it, and gives true.
    bool holdArrival(Arrival arrival);
    // Hands an arrived message to the arrival, then raises "GameConnectionEvent.MESSAGE_RECIEVED" on `signal` (the
    // transport's own, read anew after the arrival) when a listener hears it, as the signal's flag `heard` for the
    // id tells (read only while the transport still holds the signal). The caller holds the transport.
    // Inline: it is one step of every in-process delivery.
    void handArrival(const std::shared_ptr<CommunicationMessage>& msg, const std::shared_ptr<platform::Signal>& signal,
                     const bool& heard) {
        arrival_(msg);
        // A listener may destroy this transport and its signal from inside the dispatch: the signal allows it.
        if (signal && heard) {
            signal->dispatch(GameConnectionEvent::MESSAGE_RECIEVED, this, msg);
        }
    }

private:
    platform::HeldFunction<Arrival> arrival_;  // the arrival may set off its own removal
};

}  // namespace vesk::game
