#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/baseutils/SharedName.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/manager/IGameDataManager.hpp"
#include "game/manager/IGameManager.hpp"
#include "game/manager/IGameMessageManager.hpp"
#include "game/manager/MoveAudit.hpp"
#include "game/manager/RefusalLog.hpp"
#include "game/manager/RoundPhase.hpp"
#include "game/utils/IGameMessageCreator.hpp"

namespace vesk::game {

class GamePlayerPositionManager;
struct PlayedCardVO;
class GameAssetsController;

// The round engine of one seat. Every seat runs its own copy of the round and learns the other seats' moves
// only by messages; the seat that acts waits for the others' answers before it hands the turn on. Pacing is the
// owners' business: they release the held-back step with resumeTrading after their own pause.
//
// Arriving moves are checked against what this seat knows (the deck, whose turn it is, the phase of the round,
// and the move audit: the cards already seen and the follow rule where a breach can be proven); a refused
// message leaves the round as it was, is not answered and is named on stderr (repeats summarised).
//
// Every entry point is one step. What the seat raises on its signal during a step is queued and raised once the
// step has returned, in order, so that a listener that destroys the seat cannot do so in the middle of a step.
class AbstractGameManager : public IGameManager {
public:
    AbstractGameManager();
    ~AbstractGameManager() override;

    // ---- IGameManager: driving the seat --------------------------------------------------------------------------
    void init(const GamePtr& game, const UserPtr& player) override;
    void destroy() override;
    void addDecision(const std::string& decision) override;
    void playCard(const CardPtr& card) override;
    void sendEndRoundMessage() override;
    void sendEndTurnMessage() override;
    void addDiggedCards(const CardVector& cards) override;
    void startGame() override;
    void sendSMS(const std::string& text) override;
    void resumeTrading() override;
    void onInitReady() override;

    // ---- IGameManager: reading the seat --------------------------------------------------------------------------
    const std::string& getPlayerPositionByID(const std::string& userID) const override;
    std::string getPlayerRoleByID(const std::string& seat) const override;
    bool isCardAllowed(const CardPtr& card) const override;
    unsigned getTablePositionByUserID(const std::string& seat) const override;
    const std::string& getCurrentHand() const override;
    std::string getPlayerNickByPosition(const std::string& seat) const override;
    const std::string& getUserPositionByRole(const std::string& role) const override;
    const PairList& totalGamePoints() const override;
    RoundPtr currentRound() const override;
    const CardVector& playingCards() const override;
    const CardVector& tableCards() const override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    bool isFirstCardOnTable() const override;
    UserList playerList() const override;
    std::string currentState() const override;
    unsigned roundCount() const override;
    const PairList& currentCardsInPlay() const override;
    const std::string& playerPosition() const override { return ownSeat(); }
    const std::string& nextPlayerPosition() const override;
    const std::string& previousPlayerPosition() const override;
    const std::string& dealerPosition() const override;
    const std::string& startPlayerPosition() const override;
    const std::string& currentPlayerPosition() const override;
    int playerTotalPoints() const override;

    // Whether a step is held back for the next resumeTrading.
    bool hasHeldStep() const { return static_cast<bool>(currentTradingCallback); }

protected:
    // ---- extension points -----------------------------------------------------------------------------------------
    // Listener on the game record's signal; does nothing.
    virtual void onGame(const std::string& id, platform::Object* target, const platform::Data& data);
    // Dispatches a completed count by its kind.
    virtual void onMessageConfirmed(const std::string& messageID);
    // The closing seat's round end: scores, counts 3 answers and tells the others.
    virtual void onRoundEnded();
    // Closes the current trick in the round data.
    virtual void endTurn();
    // The winner of the last trick leads the next one.
    virtual void startNextTurn(const std::string& lastWinner);
    // Scores the round and moves the dealer on.
    virtual void endRound();
    // Dispatches a request or command addressed to the seat.
    virtual void onMessageRecieved(const std::shared_ptr<CommunicationMessage>& msg);
    // The seat must play a card now.
    virtual void makeMove();
    // The seat must bid now.
    virtual void makeDecision();
    // Another seat's round end arrived: closes the last trick and scores.
    virtual void onGameRoundEnd();
    // Sends an answer of kind `id` to the user id `reciever`.
    virtual void sendResponseMessage(const std::string& id, const std::string& reciever);
    // The dealer's step when both answered the deal.
    virtual void onGameCardsConfirmed();
    // Held back after the deal: the bid command to the start seat.
    virtual void makeDecisionCallback();
    // Writes a log line; nothing in the base.
    virtual void sendLogMessage(const std::string& message);
    // The log text of an id; the empty text in the base.
    virtual std::string getLogMessage(const std::string& messageID);
    // Every send of the engine to one seat; a subclass may delay it.
    virtual void sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg);
    // Every send of the engine to both other seats, uncounted; a subclass may delay it.
    virtual void sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg);
    // Every counted send to both other seats; a subclass may delay the send, not the count.
    virtual void sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg);

    // ---- helpers for subclasses ---------------------------------------------------------------------------------
    // Deals the next round from the shared deck (the dealer only).
    void dealCards();
    // Holds back a step for the owner's next resumeTrading, replacing one still held.
    void holdStep(std::function<void()> step) { currentTradingCallback = std::move(step); }
    // Holds back the answer to a message.
    void holdAnswer(const CommunicationMessage& msg);
    // Writes the log line `textId` with "{USER_ID}" replaced by the nick.
    void writeLog(const std::string& textId, const std::string& nick);
    // Raises an id on the seat signal with the seat as target, once the current step has returned. The id is a
    // constant of the program (an event id), held by its address while it waits.
    // In the header: the seat raises on every card.
    void raise(const std::string& id, platform::Data data = {}) {
        queued_.emplace_back(&id, std::move(data));
        if (stepDepth_ == 0) raiseQueued();
    }
    // The same with a text; a seat id is carried as its constant, so queuing and relaying it copies no text.
    void raise(const std::string& id, const std::string& text);
    // A temporary id would be gone before it is raised.
    void raise(std::string&& id, platform::Data data = {}) = delete;
    void raise(std::string&& id, const std::string& text) = delete;
    // Whether the own seat may bid this now; names the reason on stderr when not.
    bool acceptOwnBid(const std::string& decision) const;
    // Whether the seat is set up for a game (init done, not destroyed).
    bool isActive() const { return gameData && messageManager && positionManager; }

    // ---- state, visible to subclasses ---------------------------------------------------------------------------
    std::string endRoundPlayer;  // user id that this seat's round-end answer goes to
    std::string endTurnPlayer;   // user id that this seat's trick-end answer goes to
    GamePtr game;                // the game, borrowed
    UserPtr player;              // the own user, borrowed
    std::string position;        // the own seat
    // The own seat as the process's one copy of its id, so that the stores and lookups of every own move find
    // it by its address; NONE without a seat.
    const std::string& ownSeat() const { return *ownSeat_; }
    std::shared_ptr<IGameMessageManager> messageManager;        // the seat's door to the others, owned
    std::shared_ptr<GamePlayerPositionManager> positionManager;  // dealer, start and current seat, owned
    std::shared_ptr<IGameDataManager> gameData;                  // the seat's copy of the round, owned
    std::shared_ptr<IGameMessageCreator> messageCreator;         // writes every message with this seat as sender
    std::shared_ptr<GameAssetsController> gameAssetsController;  // the shared deck
    std::function<void()> currentTradingCallback;                // the held-back step with its arguments bound
    // What the held-back answer answers: kept here, so that holding one (twice a deal) allocates nothing.
    foundation::SharedName heldKind_, heldTo_;

    // Keeps the seat alive for one step and raises what the step queued once the outermost step returns.
    // In the header: every message and call of the seat is a step.
    class Step {
    public:
        explicit Step(AbstractGameManager& seat) : seat_(seat) {
            // The outermost step keeps the seat alive for all the steps inside it.
            if (seat_.stepDepth_++ == 0) keep_ = seat.sharedSelf();
        }
        ~Step() {
            if (--seat_.stepDepth_ == 0) finish();
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        // The outermost step's end: the queued events are raised.
        void finish();

        AbstractGameManager& seat_;
        std::shared_ptr<platform::Object> keep_;
    };

private:
    // One turn of the seat: the deal and, in play, the number of the card it is asked for (0 while bidding).
    struct Turn {
        unsigned deal = 0;
        std::size_t card = 0;
        bool operator==(const Turn&) const = default;
    };
    // An event waiting for its step to return.
    struct Outgoing {
        Outgoing(const std::string* eventId, platform::Data&& eventData) : id(eventId), data(std::move(eventData)) {}
        const std::string* id;  // an event id constant
        platform::Data data;
    };
    // The turn that a prompt now would be for.
    Turn currentTurn() const;
    // Raises the queued events in order while the seat still has its signal.
    void raiseQueued();
    // Debug builds: names on stderr a card that this seat sees in two places.
    void auditRound();
    // Moves the round on by `step`.
    void enter(RoundStep step) { phase_ = after(step); }

    // The listener on the message manager's signal.
    void onEvent(const std::string& id, platform::Object* target, const platform::Data& data);
    // The listener on the game record's signal; hands on to onGame.
    void onGameEvent(const std::string& id, platform::Object* target, const platform::Data& data) {
        onGame(id, target, data);
    }
    // Everything the seat made, dropped; the seat signal stays.
    void teardown();
    // A store of the seat map or the round data, raised on the seat signal when someone hears it there.
    void relay(const std::string& id, platform::Data data);
    // Whether someone hears the id on the seat signal now. In the header: asked before every hint and relay.
    bool heard(const std::string& id) const { return dispatcher_ && dispatcher_->hears(id); }

    // ---- protocol steps -----------------------------------------------------------------------------------------
    // Each arrival step is given the sender's seat, a seat of the game.
    // A command of `seat` to this seat: deal, bid, play, or a chat line.
    void onCommandArrived(const std::string& seat, const CommunicationMessage& msg);
    // The dealer's deal reached this seat: hand and table cards, the answer held back.
    void onDealArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // Another seat's bid: recorded, its answer held back, and the contract started when it settles one.
    void onDecisionArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // Both answered the own bid: it takes effect here.
    void onOwnDecisionConfirmed();
    // A recorded bid of `seat` (this seat's or another's) takes effect: the next bidder, or the contract.
    void applyBid(const std::string& seat, const std::string& decision);
    // A recorded pass of `seat` takes effect.
    void applyPass(const std::string& seat);
    // Starts a contract: the round record and the roles.
    void playGame(const std::string& type, const std::string& declarer);
    // The declarer's buried pair reached this seat.
    void onDiggedArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // Both answered the own burying: play starts.
    void onDiggedConfirmed();
    // Another seat's card reached this seat.
    void onMoveArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // Both answered the own card: the next seat plays, or this seat closes the trick.
    void onOwnMoveConfirmed();
    // The closer's trick end reached this seat.
    void onTurnEndArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // All three answered the own trick end: the winner leads.
    void onTurnEndConfirmed();
    // The closer's round end reached this seat.
    void onRoundEndArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg);
    // All three answered the own round end: the new dealer deals.
    void onRoundEndConfirmed();
    // Three passes without the table game: the deal is thrown in and the next seat deals.
    void onAllPassedWithoutTableGame(bool ownPass);
    // Tells the seat to play (itself directly, another seat by command).
    void commandMove(const std::string& seat);
    // Tells the dealer to deal (itself directly, another seat by command, with the log line).
    void commandDeal();
    // Sends the seat the command, or runs the own step when the seat is this one.
    void commandSeat(const std::string& seat, const std::string& command, void (AbstractGameManager::*ownStep)());
    // The own turn to bid or play: this seat becomes the current one, enters the state and raises the event.
    void takeTurn(const std::string& state, const std::string& event);
    // Raises the display hint of whose turn it is (UPDATE_CURRENT_PLAYER) when someone hears it now.
    void hintCurrentPlayer(const std::string& seat);
    // Adds a buried pair or the vesk table cards as a two-card trick of the seat.
    void addTwoCardTrick(const std::string& seat, const CardVector& cards);

    // ---- checks of arriving moves ---------------------------------------------------------------------------------
    // Names a refused message or call on stderr.
    void refuse(const std::string& why, const CommunicationMessage* msg) const;
    // The deck's records of a comma-separated id list; false when an id names no card or a card repeats.
    bool readCardList(const std::string& ids, CardVector& out, std::string& why) const;
    // The seat whose card the trick on the table awaits.
    const std::string& expectedMover() const;
    // Why the card may not come from `seat` now onto the trick led by `led`; empty when it may.
    std::string moveFault(const std::string& seat, const CardPtr& card, const CardVO* led) const;
    // The card that led the trick on the table while it awaits a card; null when the next card leads.
    const CardVO* ledCard() const;
    // The seat of the sender, or "" (with a diagnostic) for a user outside the game.
    const std::string& senderSeat(const CommunicationMessage& msg) const;
    // The diagnostic of a message from a user outside the game; apart, so that the seats' messages pay nothing for it.
    void refuseStranger(const CommunicationMessage& msg) const;
    // Whether the seat played the last card of the full trick on the table, as who ends a trick or a round must.
    bool closedTheTrick(const std::string& seat) const;

    std::shared_ptr<platform::Signal> dispatcher_;  // the seat signal
    const std::string* ownSeat_ = &PlayerPositions::NONE;  // see ownSeat()
    CardVector emptyCards_;  // what hand and table read as without round data
    PairList emptyPairs_;    // what the pair lists read as without round data
    RoundPhase phase_ = RoundPhase::Idle;  // what may arrive next
    unsigned generation_ = 0;  // counts teardowns, so that work begun before one is not resumed after it
    unsigned deals_ = 0;       // deals this seat has seen
    unsigned auditedDeal_ = 0;  // the deal whose fault the round audit named
    Turn prompted_;            // the turn the seat was last prompted for
    MoveAudit audit_;          // what the other seats may hold and play
    mutable RefusalLog refusals_{"seat (none)"};  // what the seat refuses, bounded
    bool initRequested_ = false;  // the handshake request has gone out
    bool gameStarted_ = false;    // the game-ready answers have gone out
    unsigned stepDepth_ = 0;      // steps under way (they nest when a send comes straight back)
    bool raising_ = false;        // the queue is being raised
    std::vector<Outgoing> queued_;      // events raised during the current step, in order
    std::vector<Outgoing> raisingNow_;  // the events being raised now
    // Per seat, the record of its last card on the table, made again only when a listener kept it.
    std::array<std::shared_ptr<PlayedCardVO>, 3> playedCards_;
};

}  // namespace vesk::game
