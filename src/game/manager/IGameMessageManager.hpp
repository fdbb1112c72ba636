#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/baseutils/SharedName.hpp"
#include "game/vo/CommunicationMessage.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

class GameVO;
class GameMessageController;

// A seat's only door to the other seats: sends through the shared message routing service, keeps what is
// addressed to its own user id, and counts answers per kind. After destroy every operation does nothing.
class IGameMessageManager : public platform::Object {
public:
    ~IGameMessageManager() override = default;

    // Sends the message itself (uncopied) to one user id.
    virtual void sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // The same for a user id held as a shared name, as the game's users hold theirs: no look-up of the text.
    virtual void sendMessageTo(const foundation::SharedName& userID, const std::shared_ptr<CommunicationMessage>& msg) {
        sendMessageTo(userID.text(), msg);
    }
    // Hands the message to the routing service as received from itself, addressed to its own sender.
    virtual void sendMessageToSelf(const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // Sends a separate copy to each other user of the game, in the game's user order.
    virtual void sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // Registers a count of 2 answers of the message's kind, then sends it to the other users.
    virtual void sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) = 0;
    // Awaits `count` answers of kind `id`; answers of the kind that came before still count.
    virtual void registerConfirmation(const std::string& id, std::uint32_t count) = 0;
    // Awaits `count` answers to a request of kind `id` about to be sent; earlier answers of the kind are stale.
    virtual void registerRequestConfirmation(const std::string& id, std::uint32_t count) = 0;
    // The signal (ids of GameMessageManagerEvent); nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // Tells `hook` of each of the signal's events straight, ahead of the signal's listeners (the seat that owns
    // this manager hears it so); an empty function stops it.
    virtual void setSeatHook(platform::Signal::Listener hook) = 0;
    // Binds the manager to its seat's user id, the game and the routing service.
    virtual void init(const std::string& playerID, std::shared_ptr<GameVO> game,
                      std::shared_ptr<GameMessageController> messageController) = 0;
    // Tears down; also deactivates and empties the shared routing service.
    virtual void destroy() = 0;
};

}  // namespace vesk::game
