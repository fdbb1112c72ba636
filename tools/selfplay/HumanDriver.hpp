#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bot/DecissionMaker.hpp"
#include "bot/movemaker/MoveMakerFactory.hpp"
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
    // Its pauses run into it: they are cancelled before it goes.
    ~HumanDriver() override { detach(); }
    HumanDriver(const HumanDriver&) = delete;
    HumanDriver& operator=(const HumanDriver&) = delete;

    // Starts listening to the seat (before anyone else who should see the seat's answers).
    void attach();
    // Stops listening and cancels every pause in progress.
    void detach();

private:
    void onSeatEvent(const std::string& id, platform::Object* target, const platform::Data& data);  // answers the seat as the game screen would
    // What the seat is told after a pause.
    enum class Step : std::uint8_t { START_GAME, RESUME, END_TURN, END_ROUND };
    // Tells the seat `step` after `ms` on the clock, unless detached first.
    void later(double ms, Step step);
    void bid();  // bids by the computer players' weights, or at random
    void bury();  // buries two cards
    void move();  // plays an allowed card

    std::shared_ptr<game::IGameManager> seat_;  // the driven seat
    bool random_;  // whether choices are random
    bool mazaVesk_;  // whether the little contract may be bid
    std::shared_ptr<game::CardVector> deck_;  // the deck, for card knowledge
    bot::DecissionMaker decider_;  // the bidding and burying choice
    bot::MoveMakers moveMakers_;  // one card-choice policy of each kind, set up afresh each round
    bot::IVeskBotMoveMaker* moveMaker_ = nullptr;  // the card choice of the running round, one of moveMakers_
    std::vector<platform::Clock::TaskId> tasks_;  // pending pauses, cancelled on detach
    std::string ownSeat_;  // the driven seat's place, read when the round's move maker is set up
    game::CardVector table_, allowed_;  // the trick and the allowed cards of a move, reused from move to move
};

}  // namespace vesk::tools
