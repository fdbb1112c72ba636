#pragma once

#include <string>
#include <vector>

#include "game/referee/IVeskReferee.hpp"

namespace vesk::game {

// The referee of one seat's round data.
class VeskReferee : public IVeskReferee {
public:
    VeskReferee() = default;

    const PairList& currentWinnerList() override { return winners_; }
    const PairList& currentPointList() override { return points_; }
    void countGamePoints(RoundVO* round, bool pules, const PairList& roles) override;
    bool isGameEnded(const std::string& gameType, const RoundVO* round, const std::string& leader) override;
    void destroy() override;

    // The losers of a table game by the rules of most tricks, then most card points.
    static std::vector<std::string> galdsLosers(RoundVO* round, const PairList& roles);

private:
    // The role of a pair, or the empty text.
    static const std::string& roleOf(const foundation::KeyPairVO& pair);

    void countDeclarerGame(RoundVO* round, const PairList& roles, bool vesk);  // scores a standard or vesk round
    void countMazaVesk(RoundVO* round, const PairList& roles);  // scores a little contract
    void countGalds(RoundVO* round, const PairList& roles);  // scores a table game
    void addPoints(const std::string& seat, int amount);  // adds to the seat's amount of the round

    PairList winners_;  // (seat, role) of the last scored round
    PairList points_;  // (seat, int) of the last scored round
    std::size_t counted_ = 0;  // the pairs of points_ the current count has filled
};

}  // namespace vesk::game
