#pragma once

#include <memory>
#include <string>

#include "game/vo/CardVO.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/RoundVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// One seat's game manager: the only way in which the game screen and the computer players drive or read a seat.
// Seat ids are PlayerPositions values; user ids are the userID transport addresses. The seat reports through
// `dispatcher` with itself as target: "GameVOEvent.GAME_INITED", "GameManagerEvent.*" (START_TO_PLAY,
// MAKE_DECISION, OPPONENT_PASSED with a seat, START_ROUND, DIGG_CARDS, MAKE_MOVE, ADD_CARD_TO_TABLE with a
// std::shared_ptr<PlayedCardVO>, ADD_MESSAGE with a std::shared_ptr<ChatLineVO>, UPDATE_CURRENT_PLAYER and
// CURRENT_PLAYER_CHANGED with a seat, CURRENT_GAME_STATE_CHANGED with a GameState id), "GameTurnEvent.END" with
// the winner seat and "GameRoundEvent.ENDED".
class IGameManager : public platform::Object {
public:
    ~IGameManager() override = default;

    // Resets the seat and builds it for the game (its three users in seat order) with `player` as its own user.
    virtual void init(const GamePtr& game, const UserPtr& player) = 0;
    // Tears the seat down and removes every listener of its signal; the seat is inert afterwards.
    virtual void destroy() = 0;
    // Records the own bid and sends it to the two other seats with two answers counted.
    virtual void addDecision(const std::string& decision) = 0;
    // Plays a card of the own hand: refused unless it is held and may be played now, else taken out of the hand,
    // put into the trick and sent.
    virtual void playCard(const CardPtr& card) = 0;
    // Answers the round end to the seat that closed the round.
    virtual void sendEndRoundMessage() = 0;
    // Answers the trick end to the seat that closed the trick.
    virtual void sendEndTurnMessage() = 0;
    // Buries two cards of the own hand: refused unless both are held and the seat buries now, else taken out of
    // the hand, made the own seat's trick and sent.
    virtual void addDiggedCards(const CardVector& cards) = 0;
    // Sends the game-ready answer to the two other seats and to itself.
    virtual void startGame() = 0;
    // The seat of the user with that user id; "" when none.
    virtual const std::string& getPlayerPositionByID(const std::string& userID) const = 0;
    // The seat's role in the current round ("lielais" or "mazais"); "" before roles are set.
    virtual std::string getPlayerRoleByID(const std::string& seat) const = 0;
    // The follow rule for a card of the own hand.
    virtual bool isCardAllowed(const CardPtr& card) const = 0;
    // The table place of a seat: 2 for the own seat, 0 for the next seat, 1 for anything else.
    virtual unsigned getTablePositionByUserID(const std::string& seat) const = 0;
    // The bidding hand of the current seat: THIRD for the dealer, FIRST for the start seat, else SECOND.
    virtual const std::string& getCurrentHand() const = 0;
    // Sends a chat line to the two other seats.
    virtual void sendSMS(const std::string& text) = 0;
    // The nick of the seat's user; "" when none.
    virtual std::string getPlayerNickByPosition(const std::string& seat) const = 0;
    // The first seat holding the role in the current round; "" when none.
    virtual const std::string& getUserPositionByRole(const std::string& role) const = 0;
    // Runs the seat's one held-back step, if any.
    virtual void resumeTrading() = 0;
    // The running game points as (seat, int) pairs, in the order the seats were first scored.
    virtual const PairList& totalGamePoints() const = 0;
    // The round of the contract being played or just scored; null before the first contract.
    virtual RoundPtr currentRound() const = 0;
    // The own hand, read-only: only playCard and addDiggedCards take cards out of it.
    virtual const CardVector& playingCards() const = 0;
    // The two table cards of the current deal.
    virtual const CardVector& tableCards() const = 0;
    // The seat signal; nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // Whether exactly one card lies in the current trick.
    virtual bool isFirstCardOnTable() const = 0;
    // The game's users in seat order (FIRST, SECOND, THIRD).
    virtual UserList playerList() const = 0;
    // The GameState id last stored; "" before the first store.
    virtual std::string currentState() const = 0;
    // The number of rounds scored in this game.
    virtual unsigned roundCount() const = 0;
    // The current trick as (seat, CardPtr) pairs in play order.
    virtual const PairList& currentCardsInPlay() const = 0;
    // The own seat.
    virtual const std::string& playerPosition() const = 0;
    // The seat after the own seat.
    virtual const std::string& nextPlayerPosition() const = 0;
    // The seat before the own seat.
    virtual const std::string& previousPlayerPosition() const = 0;
    // The dealer's seat.
    virtual const std::string& dealerPosition() const = 0;
    // The first bidder from the deal on, then the leader of each trick.
    virtual const std::string& startPlayerPosition() const = 0;
    // The seat whose turn it is, as last stored.
    virtual const std::string& currentPlayerPosition() const = 0;
    // The own running game points; 0 before any.
    virtual int playerTotalPoints() const = 0;
    // Starts the handshake: the user-init request to the two other seats with two answers counted.
    virtual void onInitReady() = 0;
};

}  // namespace vesk::game
