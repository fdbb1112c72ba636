#include "game/manager/GameMessageManager.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "game/domain/MessageNames.hpp"
#include "game/manager/GameMessageManagerEvent.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/utils/MessageHelper.hpp"
#include "game/vo/MessageKeys.hpp"
#include "game/vo/GameVO.hpp"

namespace vesk::game {

GameMessageManager::GameMessageManager()
    : dispatcher_(std::make_shared<platform::Signal>()),
      recievedHeard_(&dispatcher_->watch(GameMessageManagerEvent::MESSAGE_RECIEVED)),
      confirmedHeard_(&dispatcher_->watch(GameMessageManagerEvent::MESSAGE_CONFIRMED)),
      messageConfirmator_(std::make_shared<MessageConfirmator>()) {
    // The counter is this manager's own: its completed counts come straight.
    messageConfirmator_->setConfirmed([this](const platform::Data& kind) { onConfirmed(kind); });
}

GameMessageManager::~GameMessageManager() {
    if (messageController_) messageController_->removeReciever(this);
}

void GameMessageManager::init(const std::string& playerID, std::shared_ptr<GameVO> game,
                              std::shared_ptr<GameMessageController> messageController) {
    if (!dispatcher_) return;  // destroyed: a new manager is made for a new game
    if (messageController_) messageController_->removeReciever(this);
    playerID_ = foundation::SharedName(playerID);
    refusals_.setWho("user " + playerID);
    game_ = std::move(game);
    messageController_ = std::move(messageController);
    if (!messageController_) return;
    // Kept alive while it handles a message, when it is owned at all.
    const std::weak_ptr<platform::Object> weak = weakSelf();
    const bool owned = !weak.expired();
    messageController_->addReciever(playerID, this, [this, weak, owned](const std::shared_ptr<CommunicationMessage>& msg) {
        std::shared_ptr<platform::Object> keep;
        if (owned && !(keep = weak.lock())) return;
        onArrived(msg);
    });
}

namespace {

// Whether two user ids are the same text: the user's own text without a comparison, another by its end first (the
// ids of one game mostly differ only there).
bool sameId(const std::string& own, const std::string& other) {
    if (&own == &other) return true;
    if (own.size() != other.size()) return false;
    return own.empty() || (own.back() == other.back() && own == other);
}

}  // namespace

void GameMessageManager::sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!messageController_ || !msg) return;
    // A user of the game is addressed by the game's own name of it, which costs no look-up in the name table. A
    // seat mostly answers with the sender's id as a message holds it: that text is the user's name itself, found
    // without comparing texts.
    if (game_) {
        for (const auto& user : *game_->userList()) {
            if (user && sameId(user->userID(), userID)) {
                const foundation::SharedName to = user->userIDName();  // held: the send may change the user
                messageController_->sendMessageToUser(to, msg);
                return;
            }
        }
    }
    messageController_->sendMessageToUser(userID, msg);
}

void GameMessageManager::sendMessageToSelf(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!messageController_ || !msg) return;
    msg->setReciever(msg->senderName());
    messageController_->recievedMessage(msg);
}

void GameMessageManager::sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!messageController_ || !game_ || !msg) return;
    // A snapshot of the addressees: a delivery may change the game's user list before the second send. A game
    // seats three, so the snapshot mostly fits in place.
    constexpr std::size_t IN_PLACE = 4;
    std::array<foundation::SharedName, IN_PLACE> held;
    std::vector<foundation::SharedName> more;
    std::size_t count = 0;
    for (const auto& user : *game_->userList()) {
        if (!user || user->userIDName() == playerID_) continue;
        if (count < IN_PLACE) {
            held[count] = user->userIDName();
        } else {
            more.push_back(user->userIDName());
        }
        ++count;
    }
    // Each addressee gets its own copy, so that addressing one leaves the others alone; the copies share what
    // they read. A copy that nobody kept once its send returned is used again for the next addressee, and for
    // the next send, rather than made anew.
    for (std::size_t i = 0; i < count; ++i) {
        const foundation::SharedName& to = i < IN_PLACE ? held[i] : more[i - IN_PLACE];
        if (spareCopy_ && spareCopy_.use_count() == 1) {
            *spareCopy_ = *msg;
        } else {
            spareCopy_ = MessageHelper::copyMessage(msg.get());
        }
        const auto copy = spareCopy_;
        sendMessageTo(to, copy);
        if (!messageController_) return;  // destroyed by a handler of that send
    }
    // Let go of the shared part, so that the sender may write its next message in place.
    if (spareCopy_ && spareCopy_.use_count() == 1) spareCopy_->clear();
}

void GameMessageManager::sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg) return;
    // The count is in place before the first copy leaves: an answer may come back during the send.
    if (msg->id() && messageConfirmator_) messageConfirmator_->registerRequestConfirmation(msg->idName(), 2);
    sendMessageToOtherPlayers(msg);
}

void GameMessageManager::registerConfirmation(const std::string& id, std::uint32_t count) {
    if (messageConfirmator_) messageConfirmator_->registerConfirmation(id, id, count);
}

void GameMessageManager::registerRequestConfirmation(const std::string& id, std::uint32_t count) {
    if (messageConfirmator_) messageConfirmator_->registerRequestConfirmation(id, count);
}

// Inline: every answer asks it.
inline bool GameMessageManager::isSeatOfGame(const foundation::SharedName& userID) const {
    if (!game_ || userID.empty()) return false;
    const auto& users = *game_->userList();
    return std::any_of(users.begin(), users.end(), [&userID](const UserPtr& u) { return u && u->userIDName() == userID; });
}

// Inline, as the next: each is a step of every arrival.
inline void GameMessageManager::countAnswer(const CommunicationMessage& msg) {
    const MessageFields::Value* kind = msg.data().value(MessageKeys::MSG_ID);
    if (kind == nullptr) {
        refusals_.note([&] { return "an answer without msgID: " + msg.toString(); });
        return;
    }
    if (!isSeatOfGame(msg.senderName())) {
        refusals_.note([&] { return "an answer from '" + msg.sender() + "', who has no seat in the game"; });
        return;
    }
    if (!messageConfirmator_) return;
    const auto answer = messageConfirmator_->addAnswer(kind->name(), msg.senderName());
    if (answer == IMessageConfirmator::Answer::Repeated) {
        refusals_.note([&] { return "a repeated answer " + msg.dataValue(MessageKeys::MSG_ID) + " from " + msg.sender(); });
    } else if (answer == IMessageConfirmator::Answer::Dropped) {
        refusals_.note([&] { return "an answer " + msg.dataValue(MessageKeys::MSG_ID) + " from " + msg.sender() +
                                    ": too many answers wait for their requests"; });
    }
}

inline void GameMessageManager::onArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg || playerID_.empty() || !(msg->recieverName() == playerID_)) return;
    if (msg->isType(MessageNames::INFO_RESPONSE)) {
        countAnswer(*msg);
    } else if (msg->isType(MessageNames::INFO_REQUEST) || msg->isType(MessageNames::COMMAND)) {
        raise(GameMessageManagerEvent::MESSAGE_RECIEVED, recievedHeard_, msg);
    }
}

void GameMessageManager::onConfirmed(const platform::Data& data) {
    // Kept while it tells, as a signal keeps its target: the seat may let go of this manager meanwhile.
    const auto keep = sharedSelf();
    raise(GameMessageManagerEvent::MESSAGE_CONFIRMED, confirmedHeard_, data);
}

inline void GameMessageManager::raise(const std::string& id, const bool* heard, const platform::Data& data) {
    // The caller keeps this manager alive while it tells (an arrival is kept by its reciever).
    seatHook_(id, this, data);
    // Not held: a listener that destroys this manager, and so the signal, ends the dispatch safely. The flag is
    // the signal's, read only while the signal is held.
    if (dispatcher_ && *heard) dispatcher_->dispatch(id, this, data);
}

void GameMessageManager::destroy() {
    seatHook_.reset();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    refusals_.flush();
    spareCopy_.reset();
    if (messageConfirmator_) messageConfirmator_->destroy();
    messageConfirmator_.reset();
    if (messageController_) {
        messageController_->removeReciever(this);
        // The routing service is shared by every seat of the process: its inbox goes with the game.
        messageController_->clean();
    }
    messageController_.reset();
    game_.reset();
    playerID_ = foundation::SharedName();
}

}  // namespace vesk::game
