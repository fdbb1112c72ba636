/*
 * Scores a finished round into a list of winners and a list of amounts, and tells when a little
 * contract is lost early. countGamePoints() picks the counting method by game type; that method
 * settles the outcome first, then walks the roles and sends each amount through addPoints(). The
 * point pairs are reused between counts through the cursor `counted_`, so a caller that wants to
 * keep a result must hold its own copies of the pair pointers.
 */
#include "game/referee/VeskReferee.hpp"

#include <algorithm>

#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/referee/GamePoints.hpp"
#include "game/utils/RoundUtils.hpp"

namespace vesk::game {

const std::string& VeskReferee::roleOf(const foundation::KeyPairVO& pair) {
    // Being static, this text outlives the call, so the reference returned for a pair without a
    // string stays valid.
    static const std::string none;
    const auto* role = pair.valueAs<std::string>();
    return role != nullptr ? *role : none;
}

void VeskReferee::addPoints(const std::string& seat, int amount) {
    // A pair of the last count that nobody else holds any more (its round was let go) takes the new amount.
    if (counted_ < points_.size() && points_[counted_] && points_[counted_].use_count() == 1) {
        foundation::KeyPairVO& pair = *points_[counted_];
        const int index = PlayerPositions::indexOf(seat);
        if (index < 0) {
            pair.setId(seat);
        } else {
            pair.setId(foundation::AbstractVO::ConstantId{PlayerPositions::atIndex(index)});
        }
        pair.assignValue(amount);
    } else if (counted_ < points_.size()) {
        // The old pair is still held elsewhere or the slot is empty, so a new pair goes in and the
        // earlier result stays as it was.
        points_[counted_] = PlayerPositions::pairOf(seat, amount);
    } else {
        points_.push_back(PlayerPositions::pairOf(seat, amount));
    }
    ++counted_;
}

void VeskReferee::countGamePoints(RoundVO* round, bool /*pules*/, const PairList& roles) {
    // Without a round the lists of the last count stay as they are.
    if (round == nullptr) return;
    // The lists keep their room; what was handed out before was copied, so earlier rounds keep their content.
    counted_ = 0;
    winners_.clear();
    points_.reserve(roles.size());
    winners_.reserve(roles.size());
    const std::string& type = round->type();
    if (type == GameType::GALDS) {
        countGalds(round, roles);
    } else if (type == GameType::MAZA_VESK) {
        countMazaVesk(round, roles);
    } else if (type == GameType::NORMAL || type == GameType::VESK) {
        countDeclarerGame(round, roles, type == GameType::VESK);
    }
    // Slots beyond the cursor are left from a longer earlier count: after 3 amounts and then 2,
    // the third goes. An unknown game type adds nothing, so it empties the list.
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(counted_), points_.end());
}

void VeskReferee::countDeclarerGame(RoundVO* round, const PairList& roles, bool vesk) {
    unsigned declarer = 0;
    unsigned defenders = 0;
    for (const auto& pair : roles) {
        if (!pair) continue;
        // A negative count would become a huge number in the unsigned sum, so it is taken as 0.
        const int points = std::max(0, RoundUtils::getPointsByPlayerID(pair->id(), round));
        (roleOf(*pair) == PlayerRole::LIELAIS ? declarer : defenders) += static_cast<unsigned>(points);
    }
    // A tie of 60 to 60 goes to the defenders, in line with the bands in GamePoints.
    const bool declarerWon = declarer > defenders;
    for (const auto& pair : roles) {
        if (!pair) continue;
        const std::string& role = roleOf(*pair);
        addPoints(pair->id(), vesk ? GamePoints::getPointsForVeskGame(role, declarer, defenders)
                                   : GamePoints::getPointsForNormalGame(role, declarer, defenders));
        // One test serves both sides: the declarer matches when it won, a defender when the
        // declarer didn't. The list shares the role pair itself.
        if ((role == PlayerRole::LIELAIS) == declarerWon) winners_.push_back(pair);
    }
}

void VeskReferee::countMazaVesk(RoundVO* round, const PairList& roles) {
    unsigned tricks = 0;
    for (const auto& pair : roles) {
        if (pair && roleOf(*pair) == PlayerRole::LIELAIS) {
            tricks = RoundUtils::getTrickCountByPlayerID(pair->id(), round);
            break;
        }
    }
    const bool declarerWon = tricks == 0;
    for (const auto& pair : roles) {
        if (!pair) continue;
        const std::string& role = roleOf(*pair);
        addPoints(pair->id(), GamePoints::getPointsForMazaVeskGame(role, tricks));
        if ((role == PlayerRole::LIELAIS) == declarerWon) winners_.push_back(pair);
    }
}

std::vector<std::string> VeskReferee::galdsLosers(RoundVO* round, const PairList& roles) {
    // The seats with the highest value, in role order.
    const auto most = [&roles](auto valueOf) {
        std::vector<std::string> seats;
        long best = 0;
        for (const auto& pair : roles) {
            if (!pair) continue;
            const long value = valueOf(pair->id());
            if (value > best) {
                seats.clear();
                best = value;
            }
            if (value == best) seats.push_back(pair->id());
        }
        return seats;
    };
    auto byTricks = most([round](const std::string& seat) {
        return static_cast<long>(RoundUtils::getTrickCountByPlayerID(seat, round));
    });
    // Tricks of 4, 2 and 2 settle it at once; 3, 3 and 2 don't, and then the third seat is
    // compared on points as well.
    if (byTricks.size() == 1) return byTricks;
    // A tie on tricks is broken by card points over all three seats.
    return most([round](const std::string& seat) {
        return static_cast<long>(RoundUtils::getPointsByPlayerID(seat, round));
    });
}

void VeskReferee::countGalds(RoundVO* round, const PairList& roles) {
    const std::vector<std::string> losers = galdsLosers(round, roles);
    for (const auto& pair : roles) {
        if (!pair) continue;
        addPoints(pair->id(), GamePoints::getPointsForGaldsGame(pair->id(), &losers));
        // If all three seats tie on both counts, all are losers: each gets 0 and the winner list
        // stays empty.
        if (std::find(losers.begin(), losers.end(), pair->id()) == losers.end()) winners_.push_back(pair);
    }
}

bool VeskReferee::isGameEnded(const std::string& gameType, const RoundVO* round, const std::string& leader) {
    // The limit matches countMazaVesk(): the first trick decides the contract, so playing on can't
    // change the amounts.
    return gameType == GameType::MAZA_VESK && RoundUtils::getTrickCountByPlayerID(leader, round) > 0;
}

void VeskReferee::destroy() {
    winners_ = PairList();
    points_ = PairList();
    counted_ = 0;
}

}  // namespace vesk::game
