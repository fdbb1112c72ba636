#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/GameMessageModel.hpp"
#include "game/vo/CommunicationMessage.hpp"
#include "game/vo/UserMessageVO.hpp"
#include "platform/core/HeldFunction.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// The one crossing point of all peer messages of the process: seats send through it, the connection manager
// passes its sends to the transport and hands back what arrives, and it delivers arrivals to the seat of their
// addressee (and to any listener of its signal), or holds them in its inbox while inactive.
class GameMessageController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameMessageController.ID";  // registry id

    // Takes the messages addressed to one user.
    using Reciever = std::function<void(const std::shared_ptr<CommunicationMessage>&)>;
    // Takes every send to one user, to pass it to the transport.
    using Router = std::function<void(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg)>;

    GameMessageController() = default;

    // Delivers what arrives for `userID` to `reciever` (besides the signal), until removed; `owner` names it.
    void addReciever(const std::string& userID, const void* owner, Reciever reciever);
    // Stops delivering to every reciever of `owner`.
    void removeReciever(const void* owner);

    // Hands every send to one user to `router` first, before the signal's listeners hear it; `owner` names it.
    // One router at a time: a new one replaces the old.
    void setRouter(const void* owner, Router router);
    // Drops the router when `owner` set it.
    void removeRouter(const void* owner);

    // Looks up the model.
    void initInject() override;
    // The service's signal, made when first read. Its flags for the ids that every message may raise are kept,
    // so that a send or an arrival asks no list whether they are heard.
    std::shared_ptr<platform::Signal> dispatcher() override;
    // Drops the signal and its flags.
    void destroy() override;

    // Raises "GameMessageControllerEvent.SEND_MESSAGE_TO_ALL" with the message.
    void sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg);
    // Addresses the message to the user, hands it to the router, then raises
    // "GameMessageControllerEvent.SEND_MESSAGE_TO_USER" when a listener hears it; nothing without a message or with
    // an empty user id.
    void sendMessageToUser(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg);
    // The same for a user id held as a shared name, as the seats hold them.
    // Inline, as the next one: each is a step of every in-process delivery.
    void sendMessageToUser(const foundation::SharedName& userID, const std::shared_ptr<CommunicationMessage>& msg) {
        if (!msg || userID.empty()) return;
        msg->setReciever(userID);
        route(msg);
    }
    // Delivers an arrived message at once ("GameMessageControllerEvent.RECIEVED_MESSAGE") when active,
    // else holds it.
    void recievedMessage(const std::shared_ptr<CommunicationMessage>& msg) {
        if (!msg || !model_) return;
        if (model_->activated) {
            deliver(msg);
        } else {
            model_->inbox.push_back(msg);
        }
    }
    // Delivers the messages held now, newest first, taking each out as it goes; the argument is not read.
    void getSavedMessages(const std::string& reciever = {});
    // Delivers from now on.
    void activateReciever();
    // Holds from now on.
    void deactivateReciever();
    // Stops delivering and drops the held messages.
    void clean();

    // Whether arriving messages are delivered at once.
    bool activated() const { return model_ && model_->activated; }
    // The number of held messages.
    std::size_t heldCount() const { return model_ ? model_->inbox.size() : 0; }

    // Uses this model instead of the registry's.
    void setModel(std::shared_ptr<GameMessageModel> model) { model_ = std::move(model); }

private:
    struct Entry {
        foundation::SharedName userID;
        const void* owner;
        std::unique_ptr<const Reciever> reciever;
    };
    // Hands one arrived message to its addressee's recievers and the signal's listeners. Straight to the addressee:
    // the seats of the other users never see it. The reciever may be removed by what the message sets off: it is
    // then retired, not freed, until the outermost delivery returns. Inline: a step of every arrival.
    void deliver(const std::shared_ptr<CommunicationMessage>& msg) {
        const foundation::SharedName to = msg->recieverName();
        ++delivering_;
        struct Done {
            GameMessageController& c;
            ~Done() {
                if (--c.delivering_ == 0) c.retired_.clear();
            }
        } done{*this};
        // The list is read anew only after a reciever ran: the others' entries are passed by in place.
        std::size_t count = recievers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!(recievers_[i].userID == to)) continue;
            const Reciever* reciever = recievers_[i].reciever.get();
            const unsigned changes = recieverChanges_;
            (*reciever)(msg);
            count = recievers_.size();  // one added meanwhile is reached too
            if (changes == recieverChanges_) continue;
            // Entries before this one may have gone meanwhile: go on after the one that ran, if it is still there.
            i = placeOf(reciever);
        }
        if (*recievedHeard_) tellRecieved(msg);
    }
    // Where a reciever stands in the list; the list's size when it is gone.
    std::size_t placeOf(const Reciever* reciever) const;
    // Raises "GameMessageControllerEvent.RECIEVED_MESSAGE" with the message.
    void tellRecieved(const std::shared_ptr<CommunicationMessage>& msg);
    // Hands an addressed message to the router and the signal's listeners. Inline: a step of every send.
    void route(const std::shared_ptr<CommunicationMessage>& msg) {
        // Held by value: the router may readdress the message while it runs.
        const foundation::SharedName userID = msg->recieverName();
        // The transport gets it straight; the send may set off the router's removal.
        router_(userID.text(), msg);
        if (*sentHeard_) tellSent(userID, msg);
    }
    // Raises "GameMessageControllerEvent.SEND_MESSAGE_TO_USER" for a send to that user.
    void tellSent(const foundation::SharedName& userID, const std::shared_ptr<CommunicationMessage>& msg);

    static constexpr bool NOBODY = false;       // the flags while no signal is made
    std::shared_ptr<platform::Signal> watched_;  // the signal whose flags are read, the same as the service's
    const bool* sentHeard_ = &NOBODY;            // whether "GameMessageControllerEvent.SEND_MESSAGE_TO_USER" is heard
    const bool* recievedHeard_ = &NOBODY;        // whether "GameMessageControllerEvent.RECIEVED_MESSAGE" is heard
    std::shared_ptr<GameMessageModel> model_;  // holds the inbox
    std::vector<Entry> recievers_;             // by addressee, in order of adding
    unsigned recieverChanges_ = 0;             // counts removals, so a delivery knows when to look again
    int delivering_ = 0;                       // deliveries running now
    std::vector<std::unique_ptr<const Reciever>> retired_;  // removed while a delivery ran; freed after it
    const void* routerOwner_ = nullptr;        // who set the router
    platform::HeldFunction<Router> router_;    // the transport's side of every send to one user
    std::shared_ptr<UserMessageVO> spare_;     // the last send's record, used again once nobody else holds it
};

}  // namespace vesk::game
