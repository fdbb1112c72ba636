#pragma once

#include <string>

#include "game/vo/RoundVO.hpp"

namespace vesk::game {

// Scores finished rounds and says when a round must end early.
class IVeskReferee {
public:
    virtual ~IVeskReferee() = default;

    // The role pairs (seat id, role) of the winners of the last scored round; empty before.
    virtual const PairList& currentWinnerList() = 0;
    // The (seat id, int) game points of the last scored round, one per role pair; empty before.
    virtual const PairList& currentPointList() = 0;
    // Scores the round; `roles` holds one (seat id, role) pair per seat in seat order. `pules` is read by no rule.
    virtual void countGamePoints(RoundVO* round, bool pules, const PairList& roles) = 0;
    // Whether the round must end now: a little contract whose declarer `leader` has taken a trick.
    virtual bool isGameEnded(const std::string& gameType, const RoundVO* round, const std::string& leader) = 0;
    // Drops both current lists.
    virtual void destroy() = 0;
};

}  // namespace vesk::game
