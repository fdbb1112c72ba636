/*
 * Reads and updates a round's record by seat id: adds tricks, counts them, sums their card points
 * and looks up stored winners and game points. Card points are summed from the tricks once per
 * seat and then answered from pairs kept in the round. A seat's points should therefore be asked
 * for only when its tricks are complete, and they must be cached before the tricks are released.
 */
#include "game/utils/RoundUtils.hpp"

#include "game/domain/PlayerPositions.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

void RoundUtils::addTrick(const std::string& playerID, const TrickPtr& trick, RoundVO* round) {
    if (round == nullptr || !trick || playerID.empty() || trick->cardList().size() < 2) return;
    round->addTrick(playerID, trick);
}

const RoundVO::TrickList* RoundUtils::getTricksByPlayerID(const std::string& playerID, const RoundVO* round) {
    return round == nullptr ? nullptr : round->tricksOf(playerID);
}

unsigned RoundUtils::getTrickCountByPlayerID(const std::string& playerID, const RoundVO* round) {
    const auto* tricks = getTricksByPlayerID(playerID, round);
    if (tricks == nullptr) return 0;
    unsigned count = 0;
    for (const auto& trick : *tricks) {
        // Tricks of 3, 2 and 3 cards count as 2, though the two-card trick still adds its points
        // in getPointsByPlayerID.
        if (trick && trick->cardList().size() == 3) ++count;
    }
    return count;
}

int RoundUtils::getPointsByPlayerID(const std::string& playerID, RoundVO* round) {
    if (round == nullptr) return 0;
    // The pair is tested, not its value, so a cached 0 is an answer too and is not summed again.
    if (const auto* cached = PlayerPositions::pairIn(round->playerCardPoints(), playerID)) {
        return intOf(cached);
    }
    int points = 0;
    if (const auto* tricks = getTricksByPlayerID(playerID, round)) {
        for (const auto& trick : *tricks) {
            if (!trick) continue;
            // A trick whose points were never set counts its cards rather than the -1 marker.
            points += trick->trickPoints() >= 0 ? trick->trickPoints() : TrickUtils::getPoints(trick.get());
        }
    }
    PairList& cache = round->playerCardPoints();
    // Room for every seat's points, made once.
    if (cache.empty()) cache.reserve(3);
    cache.push_back(PlayerPositions::pairOf(playerID, points));
    return points;
}

void RoundUtils::releaseTricks(RoundVO* round) {
    if (round == nullptr) return;
    // Card points come from the tricks: cache them for every seat before the tricks go.
    cacheCardPoints(round);
    round->releaseTricks();
}

void RoundUtils::cacheCardPoints(RoundVO* round) {
    if (round == nullptr) return;
    // Called for its side effect: it appends to the round's point pairs, not to the trick lists
    // being walked.
    round->forEachTrickList(
        [round](const std::string& seat, const RoundVO::TrickList&) { getPointsByPlayerID(seat, round); });
}

bool RoundUtils::isPlayerWinner(const std::string& playerID, const RoundVO* round) {
    if (round == nullptr) return false;
    // Having a pair is what makes a winner; its value is not read.
    return PlayerPositions::pairIn(round->roundWinners(), playerID) != nullptr;
}

int RoundUtils::getRoundGamePointsByPlayerID(const std::string& playerID, const RoundVO* round) {
    if (round == nullptr) return 0;
    return intOf(PlayerPositions::pairIn(round->roundGamePoints(), playerID));
}

int RoundUtils::intOf(const foundation::KeyPairVO* pair) {
    if (pair == nullptr) return 0;
    if (const int* value = pair->valueAs<int>()) return *value;
    return 0;
}

}  // namespace vesk::game
