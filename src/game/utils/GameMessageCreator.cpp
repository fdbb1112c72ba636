#include "game/utils/GameMessageCreator.hpp"

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/MessageNames.hpp"
#include "game/domain/MessageType.hpp"

namespace vesk::game {

std::shared_ptr<CommunicationMessage> GameMessageCreator::make(const foundation::SharedName& type,
                                                               const foundation::SharedName* id) const {
    // A seat lets a message go once it is sent: one that nobody else holds any more is used again, so that a
    // message costs no allocation.
    std::shared_ptr<CommunicationMessage> message;
    for (const auto& held : recent_) {
        if (held && held.use_count() == 1) {
            message = held;
            message->clear();
            break;
        }
    }
    if (!message) {
        message = std::make_shared<CommunicationMessage>();
        recent_[nextRecent_++ % recent_.size()] = message;
    }
    message->setType(type);
    if (id != nullptr) message->setId(*id);
    message->setSender(userID_);
    return message;
}

// The payload members below are written in key order, the order the payload keeps, so that each joins at the end.

std::shared_ptr<CommunicationMessage> GameMessageCreator::createCardInfoMessage(const std::string& cardList,
                                                                                const std::string& tableCards) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::GAME_CARDS);
    message->setData("cardList", cardList);
    message->setData("tableCards", tableCards);
    message->setName("type", MessageNames::GAME_CARDS);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatDecissionInfoMesage(const std::string& decission) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::ROUND_DECISION);
    message->setName("decision", decission);
    message->setName("type", MessageNames::ROUND_DECISION);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnMoveInfoMessage(const std::string& cardID) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::MOVE);
    message->setData("cardID", cardID);
    message->setName("state", MessageNames::MOVE);
    message->setName("type", MessageNames::TURN_STATE);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnEndInfoMessage(const std::string& winner) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::TURN_END);
    message->setName("state", MessageNames::TURN_END);
    message->setName("type", MessageNames::TURN_STATE);
    message->setName("winner", winner);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createDiggingMessage(std::span<const CardPtr> cards) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::DIGGED);
    message->setData("cards", joinCardIds(cards));
    message->setName("state", MessageNames::DIGGED);
    message->setName("type", MessageNames::ROUND_STATE);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatRoundEndInfoMessage() {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::ROUND_ENDED);
    message->setName("state", MessageNames::ROUND_ENDED);
    message->setName("type", MessageNames::ROUND_STATE);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatGameInitInfoMessage() {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::GAME_INITED);
    message->setName("type", MessageNames::GAME_INITED);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatUserInitInfoMessage(const std::string& gameID) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::USER_INIT);
    message->setData("gameID", gameID);
    message->setName("type", MessageNames::USER_INIT);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createCommandMessage(const std::string& command) {
    auto message = make(MessageNames::COMMAND, nullptr);
    message->setName("command", command);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createInfoResponseMessage(const std::string& msgID) {
    auto message = make(MessageNames::INFO_RESPONSE, nullptr);
    message->setName("msgID", msgID);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createSMSMessage(const std::string& txt) {
    auto message = make(MessageNames::COMMAND, nullptr);
    message->setName("command", MessageNames::ADD_MESSAGE);
    message->setData("txt", txt);
    return message;
}

std::string GameMessageCreator::joinCardIds(std::span<const CardPtr> cards) {
    std::string list;
    bool first = true;
    for (const auto& card : cards) {
        if (!card) continue;
        if (!first) list += ',';
        list += card->id();
        first = false;
    }
    return list;
}

}  // namespace vesk::game
