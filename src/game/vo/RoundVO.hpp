#pragma once

#include <array>
#include <functional>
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

    // The tricks that the seat (or another key) took; null when it took none.
    const TrickList* tricksOf(const std::string& seat) const;
    // Appends a trick to those of the seat (or another key).
    void addTrick(const std::string& seat, TrickPtr trick);
    // Whether any seat took a trick.
    bool hasTricks() const;
    // Calls `visit(seat, tricks)` for each seat (or other key) that took tricks, in the order of the keys' texts.
    void forEachTrickList(const std::function<void(const std::string&, const TrickList&)>& visit) const;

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
    // Empties the type and every list, keeping their room, so that the record can serve as a new round.
    void reset();

private:
    std::string type_;                            // the contract
    PairList playerCardPoints_;                   // card points per seat, once asked
    std::array<TrickList, 3> seatTricks_;         // tricks per seat, by the seat's place
    std::map<std::string, TrickList> otherTricks_;  // tricks under a key that is no seat id (none in a game)
    PairList roundWinners_;                       // (seat, role) of the winners
    PairList roundGamePoints_;                    // (seat, int) game points
};

// A shared round record.
using RoundPtr = std::shared_ptr<RoundVO>;

}  // namespace vesk::game
