#pragma once

#include <map>
#include <string>
#include <vector>

namespace vesk::game::test {

// What one seat knows of a scored round, as its owner reads it through the seat manager.
struct RoundView {
    std::string type;                         // the contract
    std::map<std::string, std::string> roles;  // seat to role
    std::map<std::string, unsigned> tricks;    // seat to three-card tricks
    std::map<std::string, int> cardPoints;     // seat to card points
    std::map<std::string, int> gamePoints;     // seat to game points of the round
    std::map<std::string, int> totals;         // seat to running total after the round
    std::vector<std::string> winners;          // winner seats
    std::string dealerAfter;                   // the dealer of the next round
    std::size_t cardsLeft = 0;                 // cards left in the reader's own hand

    bool operator==(const RoundView& other) const {
        return type == other.type && roles == other.roles && tricks == other.tricks &&
               cardPoints == other.cardPoints && gamePoints == other.gamePoints && totals == other.totals &&
               winners == other.winners && dealerAfter == other.dealerAfter;
    }
};

}  // namespace vesk::game::test
