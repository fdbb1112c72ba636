#pragma once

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
    mutable std::shared_ptr<CommunicationMessage> last_;  // the last message made, made anew once nobody holds it
};

}  // namespace vesk::game
