#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"

namespace vesk::game {

// A list of id/value pairs, searched from the front.
using PairList = std::vector<std::shared_ptr<foundation::KeyPairVO>>;

// One trick: its cards in play order as (seat id, CardPtr) pairs, its winner seat and its card points.
class TrickVO {
public:
    TrickVO() = default;

    // The cards in play order, each a pair of seat id and card.
    const PairList& cardList() const { return cardList_; }
    PairList& cardList() { return cardList_; }

    // The seat that took the trick.
    const std::string& trickWinner() const { return seatWinner_ != nullptr ? *seatWinner_ : trickWinner_; }
    // A seat id is kept as the process's one copy of it, so setting one copies no text.
    void setTrickWinner(const std::string& value);

    // The trick's card points; -1 until set.
    int trickPoints() const { return trickPoints_; }
    void setTrickPoints(int value) { trickPoints_ = value; }

    // Destroys the pairs, empties the card list, clears the winner and sets the points to 0.
    void destroy();

private:
    PairList cardList_;  // (seat, card) in play order
    std::string trickWinner_;  // the winner, when it is no seat id
    const std::string* seatWinner_ = nullptr;  // the winner's seat id, when it is one
    int trickPoints_ = -1;  // card points, -1 until set
};

// A shared trick record.
using TrickPtr = std::shared_ptr<TrickVO>;

}  // namespace vesk::game
