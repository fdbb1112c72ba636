#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/SharedName.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "platform/core/Clock.hpp"


namespace vesk::bot {

// A computer player's seat: the round engine with every send held back 300 ms (one clock task), so that the
// other seats see its moves at a pace a person can follow, and with round ends answered by itself.
class BotGameManager : public game::AbstractGameManager {
public:
    BotGameManager() = default;
    ~BotGameManager() override;

    // Cancels the sends still waiting, then sets the seat up for the game.
    void init(const game::GamePtr& game, const game::UserPtr& player) override;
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

    // A send held back: which of the three and to whom. It goes through the seat's message manager: the sends
    // still waiting are cancelled whenever the seat is set up anew or torn down, so that manager is the one of
    // the moment the send was asked for.
    struct Send {
        enum class Kind : std::uint8_t { TO_USER, TO_OTHERS, COUNTED_TO_OTHERS };
        std::uint32_t number = 0;  // 0: the slot is free
        platform::Clock::TaskId task = 0;
        Kind kind = Kind::TO_USER;
        foundation::SharedName userID;  // held as the game's name of the user, which the send takes as it is
        std::shared_ptr<game::CommunicationMessage> msg;
    };

    // Sends `msg` once the pause has passed: one clock task per send.
    void delaySend(Send::Kind kind, const std::string& userID, const std::shared_ptr<game::CommunicationMessage>& msg);
    // The clock task of the send in `slot` numbered `number`: frees the slot, then sends.
    void fire(std::uint32_t slot, std::uint32_t number);
    // A slot for a new send: a free one, else one whose task the clock no longer holds (a clock reset between
    // games), else a new one.
    std::uint32_t freeSlot();
    // Destroys every send still waiting.
    void cancelSends();

    // The sends asked for and not yet gone, in slots that are reused, so that a send copies into room it already
    // has. A clock task finds its send by slot and number and holds no more than fits in its function without an
    // allocation; the seat cancels them before it goes.
    std::vector<Send> sends_;
    std::uint32_t nextSend_ = 1;
};

}  // namespace vesk::bot
