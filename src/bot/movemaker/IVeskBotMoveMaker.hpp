#pragma once

#include <string>

#include "game/vo/CardVO.hpp"

namespace vesk::bot {

// How a computer player sets up its card chooser for one round, tells it every card that leaves a hand
// and asks it for the card to play.
class IVeskBotMoveMaker {
public:
    virtual ~IVeskBotMoveMaker() = default;

    // Keeps the whole deck (to find cards by type and suit) and starts the trump count at 14; called last.
    virtual void init(const game::CardVector& cards) = 0;
    // The card to play now from `handCards` onto the trick in progress `tableCards` (empty on a lead).
    virtual game::CardPtr getCard(const game::CardVector& handCards, const game::CardVector& tableCards = {}) = 0;
    // `card` has left the hand of seat `userID`; `neededCard` is the led card of the trick, or null.
    virtual void addKnownCard(const std::string& userID, const game::CardPtr& card,
                              const game::CardPtr& neededCard = nullptr) = 0;
    // The role of the seat after this one.
    virtual void setNextPlayerRole(const std::string& role) = 0;
    // The role of the seat before this one.
    virtual void setPreviousPlayerRole(const std::string& role) = 0;
    // The own role.
    virtual void setRole(const std::string& role) = 0;
    // The seat after this one.
    virtual void setNextPlayerID(const std::string& id) = 0;
    // The seat before this one.
    virtual void setPreviousPlayerID(const std::string& id) = 0;
    // The own seat.
    virtual void setPlayerID(const std::string& id) = 0;
    // The place in the trick of the coming move: 1 first, 2 second, 3 third.
    virtual void setTurn(unsigned turn) = 0;
    // The contract of the round.
    virtual void setGameType(const std::string& type) = 0;
    // Drops everything it learned and holds; the move maker is not used afterwards.
    virtual void destroy() = 0;
    // Forgets the round it played, to be set up for another: as destroy, except that it may keep the deck it
    // was given, so that the next init finds it again without a copy.
    virtual void forgetRound() { destroy(); }
};

}  // namespace vesk::bot
