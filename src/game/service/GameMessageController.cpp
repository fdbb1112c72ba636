#include "game/service/GameMessageController.hpp"

#include <algorithm>

#include "foundation/injection/Injector.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/vo/UserMessageVO.hpp"

namespace vesk::game {

void GameMessageController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<GameMessageModel>(GameMessageModel::ID)) {
        model_ = model;
    }
}

std::shared_ptr<platform::Signal> GameMessageController::dispatcher() {
    auto signal = AbstractInjectable::dispatcher();
    if (signal != watched_) {
        watched_ = signal;
        sentHeard_ = &signal->watch(GameMessageControllerEvent::SEND_MESSAGE_TO_USER);
        recievedHeard_ = &signal->watch(GameMessageControllerEvent::RECIEVED_MESSAGE);
    }
    return signal;
}

void GameMessageController::destroy() {
    AbstractInjectable::destroy();
    sentHeard_ = recievedHeard_ = &NOBODY;
    watched_.reset();
}

void GameMessageController::sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg) return;
    dispatcher()->dispatch(GameMessageControllerEvent::SEND_MESSAGE_TO_ALL, this, msg);
}

void GameMessageController::sendMessageToUser(const std::string& userID,
                                              const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg || userID.empty()) return;
    msg->setReciever(userID);
    route(msg);
}

void GameMessageController::tellSent(const foundation::SharedName& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    const auto signal = dispatcher();
    // Every message makes one send: its record is made anew only when the last one is still held (by a listener
    // that kept it, or by the send this one is made from).
    if (!spare_ || spare_.use_count() != 1) spare_ = std::make_shared<UserMessageVO>();
    spare_->userID = userID.text();
    spare_->msg = msg;
    {
        const platform::Data record = spare_;
        signal->dispatch(GameMessageControllerEvent::SEND_MESSAGE_TO_USER, this, record);
    }
    // A record nobody kept lets go of the message: its sender may then write over it for the next addressee.
    if (spare_.use_count() == 1) spare_->msg.reset();
}

void GameMessageController::getSavedMessages(const std::string& /*reciever*/) {
    if (!model_) return;
    const auto model = model_;
    const GameMessageModel::MessageList held = model->inbox;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        // Taken out before delivery, so a listener that cleans the inbox cannot get it twice.
        auto& inbox = model->inbox;
        const auto found = std::find(inbox.begin(), inbox.end(), *it);
        if (found == inbox.end()) continue;  // dropped by a listener meanwhile
        inbox.erase(found);
        deliver(*it);
    }
}

void GameMessageController::addReciever(const std::string& userID, const void* owner, Reciever reciever) {
    if (!reciever) return;
    recievers_.push_back({foundation::SharedName(userID), owner, std::make_unique<const Reciever>(std::move(reciever))});
}

void GameMessageController::setRouter(const void* owner, Router router) {
    routerOwner_ = owner;
    router_.set(std::move(router));
}

void GameMessageController::removeRouter(const void* owner) {
    if (owner != routerOwner_) return;
    routerOwner_ = nullptr;
    router_.reset();
}

void GameMessageController::removeReciever(const void* owner) {
    const auto gone = std::stable_partition(recievers_.begin(), recievers_.end(),
                                            [owner](const Entry& e) { return e.owner != owner; });
    if (gone == recievers_.end()) return;
    // A reciever that runs now stays until its delivery returns.
    if (delivering_ > 0) {
        for (auto it = gone; it != recievers_.end(); ++it) retired_.push_back(std::move(it->reciever));
    }
    recievers_.erase(gone, recievers_.end());
    ++recieverChanges_;
}

std::size_t GameMessageController::placeOf(const Reciever* reciever) const {
    const auto at = std::find_if(recievers_.begin(), recievers_.end(),
                                 [reciever](const Entry& e) { return e.reciever.get() == reciever; });
    return static_cast<std::size_t>(at - recievers_.begin());
}

void GameMessageController::tellRecieved(const std::shared_ptr<CommunicationMessage>& msg) {
    dispatcher()->dispatch(GameMessageControllerEvent::RECIEVED_MESSAGE, this, msg);
}

void GameMessageController::activateReciever() {
    if (model_) model_->activated = true;
}

void GameMessageController::deactivateReciever() {
    if (model_) model_->activated = false;
}

void GameMessageController::clean() {
    if (!model_) return;
    model_->activated = false;
    model_->inbox.clear();
}

}  // namespace vesk::game
