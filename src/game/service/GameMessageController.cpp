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

void GameMessageController::sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg) return;
    dispatcher()->dispatch(GameMessageControllerEvent::SEND_MESSAGE_TO_ALL, this, msg);
}

void GameMessageController::sendMessageToUser(const std::string& userID,
                                              const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg || userID.empty()) return;
    msg->setReciever(userID);
    auto record = std::make_shared<UserMessageVO>(UserMessageVO{userID, msg});
    dispatcher()->dispatch(GameMessageControllerEvent::SEND_MESSAGE_TO_USER, this, record);
}

void GameMessageController::recievedMessage(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg || !model_) return;
    if (model_->activated) {
        dispatcher()->dispatch(GameMessageControllerEvent::RECIEVED_MESSAGE, this, msg);
    } else {
        model_->inbox.push_back(msg);
    }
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
        dispatcher()->dispatch(GameMessageControllerEvent::RECIEVED_MESSAGE, this, *it);
    }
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
