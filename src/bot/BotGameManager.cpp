#include "bot/BotGameManager.hpp"

#include <algorithm>

#include "platform/core/Clock.hpp"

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
    // sends nothing through the old one. One clock task per send, due when the wait of three 100 ms ticks ends.
    std::weak_ptr<IGameMessageManager> target = messageManager;
    pending_.push_back(platform::Clock::main().callLater(SEND_PAUSE_MS, [target, send = std::move(send)] {
        if (auto manager = target.lock()) send(*manager);
    }));
}

void BotGameManager::prune() {
    const auto& clock = platform::Clock::main();
    std::erase_if(pending_, [&clock](platform::Clock::TaskId task) { return !clock.isPending(task); });
}

void BotGameManager::cancelSends() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (const auto task : pending) platform::Clock::main().cancel(task);
}

}  // namespace vesk::bot
