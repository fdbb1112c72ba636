#pragma once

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
};

}  // namespace vesk::bot
