#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/manager/IGameMessageManager.hpp"
#include "game/manager/RefusalLog.hpp"
#include "game/manager/MessageConfirmator.hpp"
#include "game/service/GameMessageController.hpp"
#include "platform/core/HeldFunction.hpp"

namespace vesk::game {

// The message manager of one seat (see IGameMessageManager).
class GameMessageManager : public IGameMessageManager {
public:
    GameMessageManager();
    ~GameMessageManager() override;

    void sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) override;
    void sendMessageToSelf(const std::shared_ptr<CommunicationMessage>& msg) override;
    void sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) override;
    void sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) override;
    void registerConfirmation(const std::string& id, std::uint32_t count) override;
    void registerRequestConfirmation(const std::string& id, std::uint32_t count) override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    void setSeatHook(platform::Signal::Listener hook) override { seatHook_.set(std::move(hook)); }
    void init(const std::string& playerID, std::shared_ptr<GameVO> game,
              std::shared_ptr<GameMessageController> messageController) override;
    void destroy() override;

    // Sends to one user named by a shared name, as the game's users hold their ids.
    void sendMessageTo(const foundation::SharedName& userID, const std::shared_ptr<CommunicationMessage>& msg) override {
        if (messageController_ && msg) messageController_->sendMessageToUser(userID, msg);
    }

    // The seat's own user id; empty once destroyed.
    const std::string& playerID() const { return playerID_.text(); }
    // The answer counter, for inspection; null once destroyed.
    const std::shared_ptr<MessageConfirmator>& messageConfirmator() const { return messageConfirmator_; }

private:
    // What the routing service delivers to this user.
    void onArrived(const std::shared_ptr<CommunicationMessage>& msg);
    // Counts an answer of the game's seats; names what it drops.
    void countAnswer(const CommunicationMessage& msg);
    // Whether the user id is one of the game's users.
    bool isSeatOfGame(const foundation::SharedName& userID) const;
    // Completed counts of the counter.
    void onConfirmed(const platform::Data& kind);
    // Tells the seat's hook, then the signal's listeners when `heard` (the signal's flag for the id) is set.
    void raise(const std::string& id, const bool* heard, const platform::Data& data);

    std::shared_ptr<platform::Signal> dispatcher_;              // the manager's signal
    const bool* recievedHeard_ = nullptr;                       // the signal's flags of the two ids it raises,
    const bool* confirmedHeard_ = nullptr;                      // read while it is held
    platform::HeldFunction<platform::Signal::Listener> seatHook_;  // the owning seat, told first
    std::shared_ptr<MessageConfirmator> messageConfirmator_;    // the seat's answer counter, owned
    std::shared_ptr<GameMessageController> messageController_;  // the shared routing service, borrowed
    std::shared_ptr<GameVO> game_;                              // the game, borrowed: its users are the addressees
    foundation::SharedName playerID_;                           // the seat's own user id
    RefusalLog refusals_;                                       // what it drops, bounded
    std::shared_ptr<CommunicationMessage> spareCopy_;           // the addressees' copy, used again when let go
};

}  // namespace vesk::game
