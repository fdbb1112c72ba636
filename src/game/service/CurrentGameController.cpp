/*
 * Announces chat and log changes of the running game as signals, while the chat list and its flag
 * live in a model. Without a model the list reads as null and flag writes are dropped, yet the
 * signals still go out.
 */
#include "game/service/CurrentGameController.hpp"

#include "foundation/injection/Injector.hpp"
#include "game/service/CurrentGameControllerEvent.hpp"
#include "game/service/LogEvent.hpp"
#include "game/service/PlayerController.hpp"

namespace vesk::game {

void CurrentGameController::initInject() {
    auto& injector = foundation::Injector::getInstance();
    // A failed look-up keeps a model given earlier through setModel.
    if (auto model = injector.injectById<CurrentGameModel>(CurrentGameModel::ID)) model_ = model;
    playerController_ = injector.injectById<PlayerController>(PlayerController::ID);
}

void CurrentGameController::addLogMessage(const std::string& message) {
    dispatcher()->dispatch(LogEvent::ADD_LOG_MESSAGE, this, message);
}

void CurrentGameController::clearLog() { dispatcher()->dispatch(LogEvent::CLEAR, this); }

void CurrentGameController::clean() {
    if (const auto list = messageList()) list->removeAllItems();
    clearLog();
}

std::shared_ptr<CurrentGameModel::MessageList> CurrentGameController::messageList() const {
    return model_ ? model_->messageList() : nullptr;
}

void CurrentGameController::setMessageUptade(bool value) {
    // Written before the signal, so a listener reading the flag back sees the new value.
    if (model_) model_->messageUptade = value;
    dispatcher()->dispatch(CurrentGameControllerEvent::MESSAGE_ADDED, this);
}

}  // namespace vesk::game
