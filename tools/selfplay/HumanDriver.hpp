#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bot/DecissionMaker.hpp"
#include "bot/movemaker/IVeskBotMoveMaker.hpp"
#include "game/manager/IGameManager.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::tools {

// Drives the user's seat by the calls the game screen makes, after the screen's pauses: the start 1.2 s after
// the handshake, each held-back step after the turn arrow and its pause, the trick end after the collection, the
// round end after the result dialog. Its choices come from the computer players' own decision classes, or are
// uniformly random among the legal ones.
class HumanDriver : public platform::Object {
public:
    // The screen's pauses on the manual clock, in ms.
    static constexpr double START_PAUSE = 1200;  // game-ready answer after the handshake
    static constexpr double RESUME_PAUSE = 1000;  // turn arrow (0.4 s) and the pause after it (0.6 s)
    static constexpr double TRICK_PAUSE = 400;    // the trick's cards fly to the winner
    static constexpr double ROUND_PAUSE = 1000;   // the user reads and closes the round's result

    HumanDriver(std::shared_ptr<game::IGameManager> seat, bool randomChoices, bool mazaVesk,
                std::shared_ptr<game::CardVector> deck);

    // Starts listening to the seat (before anyone else who should see the seat's answers).
    void attach();
    // Stops listening and cancels every pause in progress.
    void detach();

private:
    void onSeatEvent(const std::string& id, platform::Object* target, const platform::Data& data);
    // Runs `step` after `ms` on the clock, unless detached first.
    void later(double ms, std::function<void()> step);
    void bid();
    void bury();
    void move();

    std::shared_ptr<game::IGameManager> seat_;
    bool random_;
    bool mazaVesk_;
    std::shared_ptr<game::CardVector> deck_;
    bot::DecissionMaker decider_;
    std::unique_ptr<bot::IVeskBotMoveMaker> moveMaker_;
    std::vector<platform::Clock::TaskId> tasks_;
};

}  // namespace vesk::tools
