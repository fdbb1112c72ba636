#include "game/support/PacedSeat.hpp"

#include "platform/core/Clock.hpp"

namespace vesk::game::test {

void PacedSeat::onRoundEnded() {
    AbstractGameManager::onRoundEnded();
    sendEndRoundMessage();
}

void PacedSeat::onGameRoundEnd() {
    AbstractGameManager::onGameRoundEnd();
    sendEndRoundMessage();
}

void PacedSeat::later(std::function<void(IGameMessageManager&)> send) {
    // Bound to this seat's current message manager: a destroyed or re-initialised seat sends nothing more.
    std::weak_ptr<IGameMessageManager> manager = messageManager;
    platform::Clock::main().callLater(PAUSE_MS, [manager, send = std::move(send)] {
        if (const auto m = manager.lock(); m && m->dispatcher()) send(*m);
    });
}

void PacedSeat::sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    later([userID, msg](IGameMessageManager& m) { m.sendMessageTo(userID, msg); });
}

void PacedSeat::sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    later([msg](IGameMessageManager& m) { m.sendMessageToOtherPlayers(msg); });
}

void PacedSeat::sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    // The count at once, the send after the pause: an answer can never come before its count.
    if (messageManager && msg && msg->id()) messageManager->registerRequestConfirmation(*msg->id(), 2);
    later([msg](IGameMessageManager& m) { m.sendMessageToOtherPlayers(msg); });
}

}  // namespace vesk::game::test
