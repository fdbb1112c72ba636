#pragma once

#include <array>
#include <cstddef>

#include "game/utils/IGameMessageCreator.hpp"

namespace vesk::game {

// The message factory of one seat.
class GameMessageCreator : public IGameMessageCreator {
public:
    GameMessageCreator() = default;
    explicit GameMessageCreator(std::string_view userID) : userID_(userID) {}

    const std::string& userID() const override { return userID_.text(); }
    void setUserID(const std::string& value) override { userID_ = foundation::SharedName(value); }

    std::shared_ptr<CommunicationMessage> createCardInfoMessage(const std::string& cardList,
                                                                const std::string& tableCards) override;
    std::shared_ptr<CommunicationMessage> creatDecissionInfoMesage(const std::string& decission) override;
    std::shared_ptr<CommunicationMessage> creatTurnMoveInfoMessage(const std::string& cardID) override;
    std::shared_ptr<CommunicationMessage> creatTurnEndInfoMessage(const std::string& winner) override;
    std::shared_ptr<CommunicationMessage> createDiggingMessage(std::span<const CardPtr> cards) override;
    std::shared_ptr<CommunicationMessage> creatRoundEndInfoMessage() override;
    std::shared_ptr<CommunicationMessage> creatGameInitInfoMessage() override;
    std::shared_ptr<CommunicationMessage> creatUserInitInfoMessage(const std::string& gameID) override;
    std::shared_ptr<CommunicationMessage> createCommandMessage(const std::string& command) override;
    std::shared_ptr<CommunicationMessage> createInfoResponseMessage(const std::string& msgID) override;
    std::shared_ptr<CommunicationMessage> createSMSMessage(const std::string& txt) override;

    // The card list of the cards: their ids joined by ",", nothing after the last; empty for no cards.
    static std::string joinCardIds(std::span<const CardPtr> cards);

private:
    // A new message of the type (and request kind) with this seat as sender.
    std::shared_ptr<CommunicationMessage> make(const foundation::SharedName& type,
                                               const foundation::SharedName* id) const;

    foundation::SharedName userID_;  // the sender of every message made
    // The last few messages made, each used again once nobody else holds it (a computer player's paced send
    // holds one a while).
    mutable std::array<std::shared_ptr<CommunicationMessage>, 4> recent_;
    mutable std::size_t nextRecent_ = 0;  // the slot a new message takes when none is free
};

}  // namespace vesk::game
