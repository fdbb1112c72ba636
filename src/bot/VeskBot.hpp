#pragma once

#include <memory>
#include <string>

#include "bot/DecissionMaker.hpp"
#include "bot/movemaker/IVeskBotMoveMaker.hpp"
#include "bot/movemaker/MoveMakerFactory.hpp"
#include "game/connection/IVeskBot.hpp"
#include "game/manager/IGameManager.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::game {
class GameAssetsController;
}

namespace vesk::bot {

class BotGameManager;

// A computer player: a complete seat that nobody drives by hand. It follows its own seat's signal, bids and
// buries with a DecissionMaker and plays with one move maker per round; its answers are paced by a wait before
// each held-back step and by its seat's delayed sends.
class VeskBot : public game::IVeskBot {
public:
    explicit VeskBot(game::UserPtr user);
    ~VeskBot() override;

    // A computer player for the in-process transport (the factory it is installed as).
    static std::shared_ptr<game::IVeskBot> create(const game::UserPtr& user);

    // --- IVeskBot ---
    void init(const game::GamePtr& game) override;
    void recieveMessage(const std::shared_ptr<game::CommunicationMessage>& msg) override;
    game::UserPtr user() const override { return user_; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    void destroy() override;

    // Chooses a card for the own seat's move and plays it.
    void makeMove();

    // The owned seat (for the self-play command and tests, which read it as any seat's owner would).
    std::shared_ptr<game::IGameManager> gameManager() const;

private:
    // The one listener on the seat signal.
    void onSeatEvent(const std::string& id, platform::Object* target, const platform::Data& data);
    // Bids with the eight dealt cards.
    void makeDecision();
    // Resumes the seat's held-back step after the pause (a wait of three 100 ms ticks).
    void resumeAfterPause();
    // Runs a step of this bot unless one is already running.
    void runOnce(void (VeskBot::*step)());
    // Chooses and hands over the two cards to bury.
    void diggCards();
    // Replaces the move maker with the policy for the new round's contract and the own role.
    void replaceMoveMaker();
    // The first card of the trick in progress, or none; borrowed from the seat's trick.
    const game::CardPtr& ledCard() const;

    static constexpr double RESUME_PAUSE_MS = 300.0;  // before each held-back step is resumed

    platform::Clock::TaskId resumeTask_ = 0;  // the pending resume
    bool resumePending_ = false;              // a resume waits or runs
    bool stepRunning_ = false;                // a bid or move is being made
    game::UserPtr user_;                                      // the player it plays for
    std::shared_ptr<platform::Signal> dispatcher_;            // its own signal, never raised
    DecissionMaker decissionMaker;                            // every bid and burial
    MoveMakers moveMakers;                                    // one policy of each kind, set up afresh each round
    IVeskBotMoveMaker* moveMaker = nullptr;                   // the current round's policy, one of moveMakers
    std::shared_ptr<BotGameManager> gameManager_;             // the owned seat
    game::GamePtr game;                                       // the game, borrowed
    std::shared_ptr<game::GameAssetsController> gameAssetsController;  // the deck service
    std::string ownSeat_;         // the own seat, read when the round's move maker is set up
    game::CardVector tableCards_;  // the trick's cards of the move being chosen, reused from move to move
};

}  // namespace vesk::bot
