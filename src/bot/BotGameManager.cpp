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
    const auto& clock = platform::Clock::main();
    return static_cast<std::size_t>(std::count_if(sends_.begin(), sends_.end(), [&clock](const Send& send) {
        return send.number != 0 && clock.isPending(send.task);
    }));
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
    const std::uint32_t slot = freeSlot();
    Send& send = sends_[slot];
    send.number = nextSend_++;
    if (nextSend_ == 0) nextSend_ = 1;  // 0 marks a free slot
    send.kind = kind;
    if (kind == Send::Kind::TO_USER) send.userID = foundation::SharedName(userID);
    send.msg = msg;
    // callAt at now + the pause, as callLater: the task's function is made in place, not made and moved.
    auto& clock = platform::Clock::main();
    send.task = clock.callAt(clock.now() + SEND_PAUSE_MS, [this, slot, number = send.number] { fire(slot, number); });
}

std::uint32_t BotGameManager::freeSlot() {
    for (std::size_t i = 0; i < sends_.size(); ++i) {
        if (sends_[i].number == 0) return static_cast<std::uint32_t>(i);
    }
    const auto& clock = platform::Clock::main();
    for (std::size_t i = 0; i < sends_.size(); ++i) {
        if (!clock.isPending(sends_[i].task)) return static_cast<std::uint32_t>(i);
    }
    sends_.emplace_back();
    return static_cast<std::uint32_t>(sends_.size() - 1);
}

void BotGameManager::fire(std::uint32_t slot, std::uint32_t number) {
    if (slot >= sends_.size() || sends_[slot].number != number) return;
    // The slot is free before the send goes: the send may bring the next one, which may take it.
    Send& send = sends_[slot];
    send.number = 0;
    const Send::Kind kind = send.kind;
    const std::shared_ptr<CommunicationMessage> msg = std::move(send.msg);
    // The user's own name, not a copy of its text: the message manager takes it as it is.
    const foundation::SharedName userID = send.userID;
    // Held for the send: the send may end the game and the seat with it, so nothing of the seat is touched after it.
    const std::shared_ptr<game::IGameMessageManager> manager = messageManager;
    if (!manager) return;
    switch (kind) {
        case Send::Kind::TO_USER: manager->sendMessageTo(userID, msg); break;
        case Send::Kind::TO_OTHERS: manager->sendMessageToOtherPlayers(msg); break;
        case Send::Kind::COUNTED_TO_OTHERS: manager->sendAndConfirmMessageToOtherPlayers(msg); break;
    }
}

void BotGameManager::cancelSends() {
    auto sends = std::move(sends_);
    sends_.clear();
    for (const auto& send : sends) {
        if (send.number != 0) platform::Clock::main().cancel(send.task);
    }
}

}  // namespace vesk::bot
