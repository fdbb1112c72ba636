#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/vo/CardVO.hpp"
#include "game/vo/RoundVO.hpp"
#include "game/vo/TrickVO.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// One seat's store of the game as that seat knows it: hand, table cards, the trick on the table, tricks,
// bids, roles, rounds, running totals and state. Every list is keyed by seat id. It sends nothing and decides
// nothing; the round engine drives it.
class IGameDataManager : public platform::Object {
public:
    ~IGameDataManager() override = default;

    // Empties the tricks, bids, trick on the table, totals and roles; makes a new referee.
    virtual void init() = 0;
    // Empties and drops everything but the rounds; the store is inert afterwards.
    virtual void destroy() = 0;

    // Appends (seat, card) to the trick on the table; applies no rule.
    virtual void playCard(const std::string& player, const CardPtr& card) = 0;
    // Appends (seat, trick) to the tricks and adds the trick to the current round.
    virtual void addTrick(const std::string& player, const TrickPtr& trick) = 0;
    // Appends (seat, bid).
    virtual void addPlayerDecision(const std::string& player, const std::string& decision) = 0;
    // Empties the bids: the bidding of a new deal begins (also after a deal that nobody played).
    virtual void clearPlayerDecisions() = 0;
    // The seat's first bid, or the empty text.
    virtual std::string getPlayerDecision(const std::string& player) const = 0;
    // The seat of the trick closed last (a seat id as its one copy, which outlives the round); the empty text
    // before any.
    virtual const std::string& getWinnerOfPreviousTurn() const = 0;
    // The seat's running game points, 0 when it has none.
    virtual int getTotalPlayerPoints(const std::string& player) const = 0;
    // The seat's role in the current round, or the empty text.
    virtual std::string getPlayersRole(const std::string& player) const = 0;
    // Sets the seat's role (appending a pair when it has none).
    virtual void setPlayersRole(const std::string& player, const std::string& role) = 0;
    // Moves the two table cards into the hand and sorts the hand, strongest first.
    virtual void addTableCardsToHandAndSort() = 0;
    // The first seat holding the role, or the empty text.
    virtual const std::string& getUserPositionByRole(const std::string& role) const = 0;
    // A new current round of the contract; empties the bids, the tricks and the roles. A scored round that was
    // current stays in the finished rounds without its tricks.
    virtual void startRound(const std::string& type) = 0;
    // Scores the current round and appends it to the finished rounds.
    virtual void endRound() = 0;
    // A new trick begins (nothing to record).
    virtual void startTurn() = 0;
    // Closes the trick on the table and adds it to its winner.
    virtual void endTurn() = 0;
    // Drops the current round; a scored round stays in the finished rounds, without its tricks.
    virtual void cleanPreviousRound() = 0;

    // The seat's state, a GameState id; empty before the first store.
    virtual const std::string& currentState() const = 0;
    // Stores the state and reports it, also when unchanged.
    virtual void setCurrentState(const std::string& state) = 0;
    // Called with the state on every store, before the report: the seat engine that owns the data hears its
    // stores this way, without a dispatch.
    virtual void setStoreHook(std::function<void(const std::string&)> hook) = 0;
    // The own hand, the list itself: the seat's owner takes played and buried cards out of it.
    virtual CardVector& playingCards() = 0;
    // Replaces the hand; the list object stays the same.
    virtual void setPlayingCards(CardVector cards) = 0;
    // The two table cards of the current deal.
    virtual const CardVector& tableCards() const = 0;
    // Replaces the table cards; the list object stays the same.
    virtual void setTableCards(CardVector cards) = 0;
    // Whether the round must end now (a little contract whose declarer took a trick).
    virtual bool shouldRoundBeHalted() const = 0;
    // The finished rounds, oldest first: contract, card points, winners and game points. Records of rounds that
    // are no longer current are built afresh on each call, without their tricks, and changing them changes
    // nothing stored; a scored round that is still current is the record itself.
    virtual std::vector<RoundPtr> roundList() const = 0;
    // How many rounds roundList() would give, without building them.
    virtual std::size_t finishedRoundCount() const = 0;
    // The round being played or just scored; null before the first contract and after cleanPreviousRound.
    virtual const RoundPtr& currentRound() const = 0;
    // The current round's contract, or the empty text.
    virtual std::string roundType() const = 0;
    // The tricks of the current round as (seat, TrickPtr), two-card tricks included.
    virtual const PairList& droppedCards() const = 0;
    // The trick on the table as (seat, CardPtr), in play order.
    virtual const PairList& currentCardsInPlay() const = 0;
    // The bids of the current bidding as (seat, bid), in order.
    virtual const PairList& playerDecisions() const = 0;
    // The running game points as (seat, int), in the order the seats were first scored.
    virtual const PairList& gameTotalPoints() const = 0;
    // The roles of the current round as (seat, role).
    virtual const PairList& roleList() const = 0;
    // The store's signal ("GameManagerEvent.CURRENT_GAME_STATE_CHANGED"); nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
};

}  // namespace vesk::game
