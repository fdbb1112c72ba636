#pragma once

#include <memory>
#include <span>
#include <string>

#include "game/vo/CardVO.hpp"
#include "game/vo/CommunicationMessage.hpp"

namespace vesk::game {

// The factory of every message a seat sends; each call builds a new message with the seat as sender.
class IGameMessageCreator {
public:
    virtual ~IGameMessageCreator() = default;

    // The owning seat's user id, the sender of every message built.
    virtual const std::string& userID() const = 0;
    virtual void setUserID(const std::string& value) = 0;

    // A dealt hand with the two table cards (both card lists, already passed through enycript).
    virtual std::shared_ptr<CommunicationMessage> createCardInfoMessage(const std::string& cardList,
                                                                        const std::string& tableCards) = 0;
    // A bid.
    virtual std::shared_ptr<CommunicationMessage> creatDecissionInfoMesage(const std::string& decission) = 0;
    // A played card.
    virtual std::shared_ptr<CommunicationMessage> creatTurnMoveInfoMessage(const std::string& cardID) = 0;
    // A closed trick and its winner seat.
    virtual std::shared_ptr<CommunicationMessage> creatTurnEndInfoMessage(const std::string& winner) = 0;
    // The two buried cards.
    virtual std::shared_ptr<CommunicationMessage> createDiggingMessage(std::span<const CardPtr> cards) = 0;
    // A closed round.
    virtual std::shared_ptr<CommunicationMessage> creatRoundEndInfoMessage() = 0;
    // A ready notice.
    virtual std::shared_ptr<CommunicationMessage> creatGameInitInfoMessage() = 0;
    // The opening request, with the game's id.
    virtual std::shared_ptr<CommunicationMessage> creatUserInitInfoMessage(const std::string& gameID) = 0;
    // A command (a GameCommand id).
    virtual std::shared_ptr<CommunicationMessage> createCommandMessage(const std::string& command) = 0;
    // An answer to a request of kind `msgID`.
    virtual std::shared_ptr<CommunicationMessage> createInfoResponseMessage(const std::string& msgID) = 0;
    // A chat line.
    virtual std::shared_ptr<CommunicationMessage> createSMSMessage(const std::string& txt) = 0;
};

}  // namespace vesk::game
