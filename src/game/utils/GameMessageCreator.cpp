/*
 * Builds the messages that one seat sends, with that seat's user id as the sender. Each create
 * method takes a blank message from `make` and adds the payload that fits its kind. `make` draws
 * on a small ring of earlier messages, so a caller must keep the shared pointer for as long as it
 * reads the message. The ring changes without a lock, so a creator serves one thread at a time.
 */
#include "game/utils/GameMessageCreator.hpp"

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/MessageNames.hpp"
#include "game/domain/MessageType.hpp"
#include "game/vo/MessageKeys.hpp"

namespace vesk::game {

// A null `id` makes a message without a request kind, as commands and answers need. The create
// methods only add members, so they rely on `renew` to leave no payload from an earlier use.
std::shared_ptr<CommunicationMessage> GameMessageCreator::make(const foundation::SharedName& type,
                                                               const foundation::SharedName* id) const {
    // A seat lets a message go once it is sent: one that nobody else holds any more is used again, so that a
    // message costs no allocation.
    std::shared_ptr<CommunicationMessage> message;
    // A use count of 1 means that the ring is the sole owner. Slots not filled yet are null and
    // are passed over.
    for (const auto& held : recent_) {
        if (held && held.use_count() == 1) {
            message = held;
            break;
        }
    }
    if (!message) {
        message = std::make_shared<CommunicationMessage>();
        // The ring has four slots, so with four messages still held the fifth takes slot 4 % 4 =
        // 0. The message pushed out lives on with its holders but is not used again here.
        recent_[nextRecent_++ % recent_.size()] = message;
    }
    message->renew(type, id, userID_);
    return message;
}

// The payload members below are written in key order, the order the payload keeps, so that each joins at the end.

std::shared_ptr<CommunicationMessage> GameMessageCreator::createCardInfoMessage(const std::string& cardList,
                                                                                const std::string& tableCards) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::GAME_CARDS);
    message->setData(MessageKeys::CARD_LIST, cardList);
    message->setData(MessageKeys::TABLE_CARDS, tableCards);
    message->setName(MessageKeys::TYPE, MessageNames::GAME_CARDS);
    return message;
}

// The bid is written unchecked; `MessageHelper::isValidMessage` accepts just four bids on the way
// in.
std::shared_ptr<CommunicationMessage> GameMessageCreator::creatDecissionInfoMesage(const std::string& decission) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::ROUND_DECISION);
    message->setName(MessageKeys::DECISION, decission);
    message->setName(MessageKeys::TYPE, MessageNames::ROUND_DECISION);
    return message;
}

// The id names the exact kind, a move, while the payload's type names the wider group of turn
// states. A closed trick shares that type, and the state tells the two apart.
std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnMoveInfoMessage(const std::string& cardID) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::MOVE);
    message->setData(MessageKeys::CARD_ID, cardID);
    message->setName(MessageKeys::STATE, MessageNames::MOVE);
    message->setName(MessageKeys::TYPE, MessageNames::TURN_STATE);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatTurnEndInfoMessage(const std::string& winner) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::TURN_END);
    message->setName(MessageKeys::STATE, MessageNames::TURN_END);
    message->setName(MessageKeys::TYPE, MessageNames::TURN_STATE);
    message->setName(MessageKeys::WINNER, winner);
    return message;
}

// Null cards are left out of the list, so it can hold fewer ids than `cards` has entries.
std::shared_ptr<CommunicationMessage> GameMessageCreator::createDiggingMessage(std::span<const CardPtr> cards) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::DIGGED);
    message->setData(MessageKeys::CARDS, joinCardIds(cards));
    message->setName(MessageKeys::STATE, MessageNames::DIGGED);
    message->setName(MessageKeys::TYPE, MessageNames::ROUND_STATE);
    return message;
}

// Shares its payload type with the digging message; the state is what separates them.
std::shared_ptr<CommunicationMessage> GameMessageCreator::creatRoundEndInfoMessage() {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::ROUND_ENDED);
    message->setName(MessageKeys::STATE, MessageNames::ROUND_ENDED);
    message->setName(MessageKeys::TYPE, MessageNames::ROUND_STATE);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatGameInitInfoMessage() {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::GAME_INITED);
    message->setName(MessageKeys::TYPE, MessageNames::GAME_INITED);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::creatUserInitInfoMessage(const std::string& gameID) {
    auto message = make(MessageNames::INFO_REQUEST, &MessageNames::USER_INIT);
    message->setData(MessageKeys::GAME_ID, gameID);
    message->setName(MessageKeys::TYPE, MessageNames::USER_INIT);
    return message;
}

// Not for chat lines: a chat command also needs its text, which `createSMSMessage` adds.
std::shared_ptr<CommunicationMessage> GameMessageCreator::createCommandMessage(const std::string& command) {
    auto message = make(MessageNames::COMMAND, nullptr);
    message->setName(MessageKeys::COMMAND, command);
    return message;
}

// `msgID` is the id of the request being answered, not its payload type: the answer to a played
// card names the move, not the turn state.
std::shared_ptr<CommunicationMessage> GameMessageCreator::createInfoResponseMessage(const std::string& msgID) {
    auto message = make(MessageNames::INFO_RESPONSE, nullptr);
    message->setName(MessageKeys::MSG_ID, msgID);
    return message;
}

std::shared_ptr<CommunicationMessage> GameMessageCreator::createSMSMessage(const std::string& txt) {
    auto message = make(MessageNames::COMMAND, nullptr);
    message->setName(MessageKeys::COMMAND, MessageNames::ADD_MESSAGE);
    message->setData(MessageKeys::TXT, txt);
    return message;
}

// The flag, not the length of the list, decides on the comma, so the place of an empty id is kept:
// "" and "x" give ",x". A null card leaves no gap: "a", null, "b" give "a,b".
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
