#include "bot/BotGameManager.hpp"

#include <algorithm>

#include "foundation/chaining/AbstractCommand.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/chaining/WaitCommand.hpp"

namespace vesk::bot {

using game::CommunicationMessage;
using game::IGameMessageManager;

BotGameManager::~BotGameManager() { cancelSends(); }

void BotGameManager::destroy() {
    // Nothing may fire into a destroyed seat, so its waits go before the seat does.
    cancelSends();
    AbstractGameManager::destroy();
}

std::size_t BotGameManager::pendingSends() {
    prune();
    return pending_.size();
}

void BotGameManager::sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    delaySend([userID, msg](IGameMessageManager& manager) { manager.sendMessageTo(userID, msg); });
}

void BotGameManager::sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    delaySend([msg](IGameMessageManager& manager) { manager.sendMessageToOtherPlayers(msg); });
}

void BotGameManager::sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    // The count is registered by the message manager as the message leaves, after the wait.
    delaySend([msg](IGameMessageManager& manager) { manager.sendAndConfirmMessageToOtherPlayers(msg); });
}

void BotGameManager::onGameRoundEnd() {
    AbstractGameManager::onGameRoundEnd();
    sendEndRoundMessage();
}

void BotGameManager::onRoundEnded() {
    AbstractGameManager::onRoundEnded();
    sendEndRoundMessage();
}

void BotGameManager::delaySend(std::function<void(IGameMessageManager&)> send) {
    if (!messageManager) return;
    prune();
    // Bound to the message manager of this moment, held weakly: a seat torn down or set up anew meanwhile
    // sends nothing through the old one.
    std::weak_ptr<IGameMessageManager> target = messageManager;
    auto sequence = std::make_shared<foundation::SequenceCommand>("send_message");
    sequence->addCommand(std::make_shared<foundation::WaitCommand>("pause", 1));
    sequence->setAutoDestroy(true);
    sequence->addCommand(std::make_shared<foundation::ExecuteMethodCommand>(
        "send_message_execution", std::function<void()>([target, send = std::move(send)] {
            if (auto manager = target.lock()) send(*manager);
        })));
    pending_.push_back(sequence);
    sequence->start();
}

void BotGameManager::prune() {
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const std::weak_ptr<foundation::ICommand>& weak) {
                                      auto command = std::dynamic_pointer_cast<foundation::AbstractCommand>(weak.lock());
                                      return !command || command->isDestroyed() || !command->running();
                                  }),
                   pending_.end());
}

void BotGameManager::cancelSends() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto& weak : pending) {
        if (auto command = weak.lock()) command->destroy();
    }
}

}  // namespace vesk::bot
