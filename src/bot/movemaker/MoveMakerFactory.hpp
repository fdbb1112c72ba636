#pragma once

#include <array>
#include <memory>
#include <string>

#include "bot/movemaker/IVeskBotMoveMaker.hpp"
#include "game/manager/IGameManager.hpp"

namespace vesk::bot {

// The card-play policy that fits a round's contract and the player's role in it.
class MoveMakerFactory {
public:
    // The table game's policy for every role; the declarer's or a defender's policy of the other contracts
    // (any contract that is none of "galds", "maza_vesk" and "vesk" is played as the standard contract).
    static std::unique_ptr<IVeskBotMoveMaker> create(const std::string& contract, const std::string& role);
    // The policy for the seat's current round, set up with the seat's places and roles, turn 1 and the deck.
    static std::unique_ptr<IVeskBotMoveMaker> createForSeat(const game::IGameManager& seat,
                                                             const game::CardVector& deck);

    // The policies, one per kind; a contract and a role map to one of them.
    enum class Kind { TABLE_GAME, LITTLE_DECLARER, DEFENDER, VESK_DECLARER, VESK_DEFENDER, DECLARER, COUNT };

private:
    friend class MoveMakers;
    static Kind kindOf(const std::string& contract, const std::string& role);
    static std::unique_ptr<IVeskBotMoveMaker> create(Kind kind);
    // Sets a policy up for the seat's current round as createForSeat does.
    static void setUpForSeat(IVeskBotMoveMaker& maker, const game::IGameManager& seat, const std::string& contract,
                             const std::string& role, const game::CardVector& deck);
};

// A seat's policies for a whole game, one object of each kind kept and set up afresh for every round: a policy
// holds nothing from one round to the next once set up, so reusing it plays exactly as a new one would.
class MoveMakers {
public:
    // The policy for the seat's current round, reset and set up as MoveMakerFactory::createForSeat does; it stays
    // valid until the next call or clear.
    IVeskBotMoveMaker& forSeat(const game::IGameManager& seat, const game::CardVector& deck);
    // Drops every kept policy.
    void clear();

    // The place in the trick (1, 2 or 3) of the coming move of a seat whose current hand is `hand`, for setTurn.
    static unsigned turnOf(const std::string& hand);

private:
    std::array<std::unique_ptr<IVeskBotMoveMaker>, static_cast<std::size_t>(MoveMakerFactory::Kind::COUNT)> kept_;
};

}  // namespace vesk::bot
