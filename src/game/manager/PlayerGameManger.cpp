/*
 * Puts one seat's bids, end answers and log lines on top of the base engine. A bid is recorded
 * first and its message parked as a held step, while both end answers share one path that uses up
 * the stored closer id. Log calls rely on two services fetched in init and dropped in destroy.
 */
#include "game/manager/PlayerGameManger.hpp"

#include <iostream>

#include "foundation/injection/Injector.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/service/CurrentGameController.hpp"

namespace vesk::game {

void PlayerGameManger::init(const GamePtr& gameRecord, const UserPtr& ownUser) {
    const auto& registry = foundation::Injector::getInstance();
    if (const auto service = registry.injectById(LANGUAGE_SERVICE_ID)) {
        // A registered service that gives texts replaces a provider set earlier; one that does not
        // leaves it in place.
        if (auto provider = std::dynamic_pointer_cast<ITextProvider>(service)) {
            languageController = std::move(provider);
        } else if (!languageController) {
            std::cerr << "[Vesk] the language service gives no texts to the game; the in-game log stays empty\n";
        }
    }
    currentGameController = registry.injectById<CurrentGameController>(CurrentGameController::ID);
    AbstractGameManager::init(gameRecord, ownUser);
}

void PlayerGameManger::addDecision(const std::string& decision) {
    const Step inStep(*this);
    // A refused bid is neither recorded nor sent.
    if (!acceptOwnBid(decision)) return;
    gameData->addPlayerDecision(ownSeat(), decision);
    auto message = messageCreator->creatDecissionInfoMesage(decision);
    holdStep([this, message] { sendAndConfirmMessageToOtherPlayers(message); });
}

void PlayerGameManger::sendEndRoundMessage() {
    const Step inStep(*this);
    if (!isActive()) return;
    // Must precede the answer, which may start what follows at once; cleaning afterwards could
    // wipe newer data.
    gameData->cleanPreviousRound();
    // Answered once: a second close of the result must not count toward the next round's end.
    answerCloserOnce(endRoundPlayer, messageCreator->createInfoResponseMessage(GameRoundEvent::ENDED));
}

void PlayerGameManger::sendEndTurnMessage() {
    const Step inStep(*this);
    if (!isActive()) return;
    answerCloserOnce(endTurnPlayer, messageCreator->createInfoResponseMessage(GameTurnEvent::END));
}

void PlayerGameManger::answerCloserOnce(std::string& closer, const std::shared_ptr<CommunicationMessage>& answer) {
    // Cleared before the send: the answer may complete the count at once and bring the next end to answer.
    const std::string to = std::move(closer);
    // A moved-from string has no guaranteed content, and the check for a repeated call needs it
    // empty. With closer "b", the first call answers b and the second returns.
    closer.clear();
    if (to.empty()) return;  // answered already
    if (to != player->userID()) {
        sendMessageTo(to, answer);
    } else {
        messageManager->sendMessageToSelf(answer);
    }
}

void PlayerGameManger::destroy() {
    AbstractGameManager::destroy();
    // From here on log texts come back empty and log lines are dropped.
    languageController.reset();
    currentGameController.reset();
}

std::string PlayerGameManger::getLogMessage(const std::string& messageID) {
    return languageController ? languageController->getTextById(messageID, LOG_COLLECTION) : std::string();
}

void PlayerGameManger::sendLogMessage(const std::string& message) {
    if (currentGameController) currentGameController->addLogMessage(message);
}

}  // namespace vesk::game
