#pragma once

#include <string>

#include "game/vo/RoundVO.hpp"

namespace vesk::game {

// Operations on round records; every operation takes a seat id and the round (null: no round).
class RoundUtils {
public:
    // Appends the trick to the seat's list, when there is a trick of at least two cards and a seat id.
    static void addTrick(const std::string& playerID, const TrickPtr& trick, RoundVO* round);

    // The seat's tricks; null when it took none.
    static const RoundVO::TrickList* getTricksByPlayerID(const std::string& playerID, const RoundVO* round);

    // The number of the seat's three-card tricks (two-card tricks never count).
    static unsigned getTrickCountByPlayerID(const std::string& playerID, const RoundVO* round);

    // The seat's card points over all its tricks; the first answer is cached in the round and kept.
    static int getPointsByPlayerID(const std::string& playerID, RoundVO* round);

    // Keeps what a scored round is read for afterwards (contract, card points of every seat that took a trick,
    // winners, game points) and drops its tricks.
    static void releaseTricks(RoundVO* round);
    // The first half of that: caches the card points of every seat that took a trick.
    static void cacheCardPoints(RoundVO* round);

    // Whether a pair of the round's winners has this seat id.
    static bool isPlayerWinner(const std::string& playerID, const RoundVO* round);

    // The seat's game points of the round; 0 before scoring or when it has none.
    static int getRoundGamePointsByPlayerID(const std::string& playerID, const RoundVO* round);

    // The int value of a pair, 0 when it holds none.
    static int intOf(const foundation::KeyPairVO* pair);
};

}  // namespace vesk::game
