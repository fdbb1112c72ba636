#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/manager/AbstractGameManager.hpp"
#include "platform/core/Clock.hpp"


namespace vesk::bot {

// A computer player's seat: the round engine with every send held back 300 ms (one clock task), so that the
// other seats see its moves at a pace a person can follow, and with round ends answered by itself.
class BotGameManager : public game::AbstractGameManager {
public:
    BotGameManager() = default;
    ~BotGameManager() override;

    // Cancels the sends still waiting, then tears the seat down.
    void destroy() override;

    // The delayed sends not yet gone (a diagnostic for tests and the self-play command).
    std::size_t pendingSends();

protected:
    // A send to one seat, after the wait.
    void sendMessageTo(const std::string& userID, const std::shared_ptr<game::CommunicationMessage>& msg) override;
    // A send to both other seats, uncounted, after the wait.
    void sendMessageToOtherPlayers(const std::shared_ptr<game::CommunicationMessage>& msg) override;
    // A counted send to both other seats; the count is registered as it leaves, after the wait.
    void sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<game::CommunicationMessage>& msg) override;
    // Another seat's round end: scores it, then answers at once (the answer itself waits like any send).
    void onGameRoundEnd() override;
    // The own round end: scores and tells the others, then answers itself.
    void onRoundEnded() override;

private:
    // The pause before every send.
    static constexpr double SEND_PAUSE_MS = 300.0;

    // Runs `send` on the message manager of this moment once the pause has passed.
    void delaySend(std::function<void(game::IGameMessageManager&)> send);
    // Drops finished sends from the list.
    void prune();
    // Destroys every send still waiting.
    void cancelSends();

    // The clock tasks of the sends requested and not yet gone.
    std::vector<platform::Clock::TaskId> pending_;
};

}  // namespace vesk::bot
