#include "bot/BotGameManager.hpp"

#include <algorithm>

#include "platform/core/Clock.hpp"

namespace vesk::bot {

using game::CommunicationMessage;
using game::IGameMessageManager;

BotGameManager::~BotGameManager() { cancelSends(); }

void BotGameManager::init(const game::GamePtr& gameRecord, const game::UserPtr& ownUser) {
    // What the old game held back is for nobody now.
    cancelSends();
    AbstractGameManager::init(gameRecord, ownUser);
}

void BotGameManager::destroy() {
    // Nothing may fire into a destroyed seat, so its waits go before the seat does.
    cancelSends();
    AbstractGameManager::destroy();
}

std::size_t BotGameManager::pendingSends() {
    prune();
    return sends_.size();
}

void BotGameManager::sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    delaySend(Send::Kind::TO_USER, userID, msg);
}

void BotGameManager::sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    delaySend(Send::Kind::TO_OTHERS, {}, msg);
}

void BotGameManager::sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    // The count is registered by the message manager as the message leaves, after the wait.
    delaySend(Send::Kind::COUNTED_TO_OTHERS, {}, msg);
}

void BotGameManager::onGameRoundEnd() {
    AbstractGameManager::onGameRoundEnd();
    sendEndRoundMessage();
}

void BotGameManager::onRoundEnded() {
    AbstractGameManager::onRoundEnded();
    sendEndRoundMessage();
}

void BotGameManager::delaySend(Send::Kind kind, const std::string& userID,
                               const std::shared_ptr<CommunicationMessage>& msg) {
    if (!messageManager) return;
    // Sends leave oldest first, and a clock reset drops every task at once: while the oldest send still waits,
    // none has been dropped.
    if (!sends_.empty() && !platform::Clock::main().isPending(sends_.front().task)) prune();
    const std::uint64_t number = nextSend_++;
    auto& clock = platform::Clock::main();
    sends_.push_back(Send{number, 0, kind, userID, msg});
    sends_.back().task = clock.callLater(SEND_PAUSE_MS, [this, number] { fire(number); });
}

void BotGameManager::fire(std::uint64_t number) {
    const auto it = std::find_if(sends_.begin(), sends_.end(), [number](const Send& s) { return s.number == number; });
    if (it == sends_.end()) return;
    // Off the list before it goes: the send may bring the next one.
    const Send send = std::move(*it);
    sends_.erase(it);
    // Held for the send: the send may end the game and the seat with it.
    const std::shared_ptr<game::IGameMessageManager> manager = messageManager;
    if (!manager) return;
    switch (send.kind) {
        case Send::Kind::TO_USER: manager->sendMessageTo(send.userID, send.msg); break;
        case Send::Kind::TO_OTHERS: manager->sendMessageToOtherPlayers(send.msg); break;
        case Send::Kind::COUNTED_TO_OTHERS: manager->sendAndConfirmMessageToOtherPlayers(send.msg); break;
    }
}

void BotGameManager::prune() {
    const auto& clock = platform::Clock::main();
    std::erase_if(sends_, [&clock](const Send& send) { return !clock.isPending(send.task); });
}

void BotGameManager::cancelSends() {
    auto sends = std::move(sends_);
    sends_.clear();
    for (const auto& send : sends) platform::Clock::main().cancel(send.task);
}

}  // namespace vesk::bot
