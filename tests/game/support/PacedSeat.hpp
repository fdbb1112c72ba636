#pragma once

#include <memory>
#include <string>

#include "game/manager/AbstractGameManager.hpp"

namespace vesk::game::test {

// A seat that sends like a computer player's: every send leaves after a pause on the clock, while the counts
// are registered at once. Sends still pending when the seat is destroyed never leave.
class PacedSeat : public AbstractGameManager {
public:
    static constexpr double PAUSE_MS = 300.0;

    // Answers its own round end as a computer seat does, right after scoring.
    void onRoundEnded() override;
    void onGameRoundEnd() override;

protected:
    void sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) override;
    void sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) override;
    void sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) override;

private:
    // Runs `send` after the pause unless the seat has gone or been set up anew meanwhile.
    void later(std::function<void(IGameMessageManager&)> send);
};

}  // namespace vesk::game::test
