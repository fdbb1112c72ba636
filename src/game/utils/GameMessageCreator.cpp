#include "game/utils/GameMessageCreator.hpp"

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/MessageType.hpp"

namespace vesk::game {

std::shared_ptr<CommunicationMessage> GameMessageCreator::make(const std::string& type, const std::string* id) const {
    auto message = std::make_shared<CommunicationMessage>();
    message->setType(type);
    if (id != nullptr) message->setId(*id);
    message->setSender(userID_);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createCardInfoMessage(const std::string& cardList,
                                                                                const std::string& tableCards) {
    auto message = make(MessageType::INFO_REQUEST, &GameMessage::GAME_CARDS);
    message->setName("type", GameMessage::GAME_CARDS);
    message->setData("cardList", cardList);
    message->setData("tableCards", tableCards);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatDecissionInfoMesage(const std::string& decission) {
    auto message = make(MessageType::INFO_REQUEST, &GameMessage::ROUND_DECISION);
    message->setName("type", GameMessage::ROUND_DECISION);
    message->setName("decision", decission);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnMoveInfoMessage(const std::string& cardID) {
    auto message = make(MessageType::INFO_REQUEST, &GameTurnEvent::MOVE);
    message->setName("type", GameMessage::TURN_STATE);
    message->setName("state", GameTurnEvent::MOVE);
    message->setData("cardID", cardID);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnEndInfoMessage(const std::string& winner) {
    auto message = make(MessageType::INFO_REQUEST, &GameTurnEvent::END);
    message->setName("type", GameMessage::TURN_STATE);
    message->setName("state", GameTurnEvent::END);
    message->setName("winner", winner);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createDiggingMessage(std::span<const CardPtr> cards) {
    auto message = make(MessageType::INFO_REQUEST, &GameRoundEvent::DIGGED);
    message->setName("type", GameMessage::ROUND_STATE);
    message->setName("state", GameRoundEvent::DIGGED);
    message->setData("cards", joinCardIds(cards));
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatRoundEndInfoMessage() {
    auto message = make(MessageType::INFO_REQUEST, &GameRoundEvent::ENDED);
    message->setName("type", GameMessage::ROUND_STATE);
    message->setName("state", GameRoundEvent::ENDED);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatGameInitInfoMessage() {
    auto message = make(MessageType::INFO_REQUEST, &GameMessage::GAME_INITED);
    message->setName("type", GameMessage::GAME_INITED);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatUserInitInfoMessage(const std::string& gameID) {
    auto message = make(MessageType::INFO_REQUEST, &GameConnectionMessage::USER_INIT);
    message->setData("gameID", gameID);
    message->setName("type", GameConnectionMessage::USER_INIT);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createCommandMessage(const std::string& command) {
    auto message = make(MessageType::COMMAND, nullptr);
    message->setName("command", command);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createInfoResponseMessage(const std::string& msgID) {
    auto message = make(MessageType::INFO_RESPONSE, nullptr);
    message->setName("msgID", msgID);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createSMSMessage(const std::string& txt) {
    auto message = make(MessageType::COMMAND, nullptr);
    message->setName("command", GameCommand::ADD_MESSAGE);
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
