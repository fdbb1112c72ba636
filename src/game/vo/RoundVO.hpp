#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/vo/TrickVO.hpp"

namespace vesk::game {

// One round, made when its contract is fixed; every list is keyed by seat id.
class RoundVO {
public:
    // The tricks of one seat, in the order they were added.
    using TrickList = std::vector<TrickPtr>;

    RoundVO() = default;
    explicit RoundVO(std::string type) : type_(std::move(type)) {}

    // The contract, a GameType value.
    const std::string& type() const { return type_; }
    void setType(std::string value) { type_ = std::move(value); }

    // Cache of card points per seat (seat id, int), filled by RoundUtils::getPointsByPlayerID.
    const PairList& playerCardPoints() const { return playerCardPoints_; }
    PairList& playerCardPoints() { return playerCardPoints_; }

    // The tricks each seat took.
    const std::map<std::string, TrickList>& trickList() const { return trickList_; }
    std::map<std::string, TrickList>& trickList() { return trickList_; }

    // The winners' role pairs (seat id, role); empty until the round is scored.
    const PairList& roundWinners() const { return roundWinners_; }
    void setRoundWinners(PairList value) { roundWinners_ = std::move(value); }

    // Each seat's game points of this round (seat id, int); empty until the round is scored.
    const PairList& roundGamePoints() const { return roundGamePoints_; }
    void setRoundGamePoints(PairList value) { roundGamePoints_ = std::move(value); }

    // Drops every seat's tricks and frees their room; the type, the points cache, the winners and the game
    // points stay.
    void releaseTricks();

    // Clears the type, the points cache and every seat's tricks; the winners and game points stay.
    void destroy();

private:
    std::string type_;                            // the contract
    PairList playerCardPoints_;                   // card points per seat, once asked
    std::map<std::string, TrickList> trickList_;  // tricks per seat
    PairList roundWinners_;                       // (seat, role) of the winners
    PairList roundGamePoints_;                    // (seat, int) game points
};

// A shared round record.
using RoundPtr = std::shared_ptr<RoundVO>;

}  // namespace vesk::game
