/*
 * Turns the result of a round into the game points one seat wins or pays. The standard and vesk
 * tables share declarerAmount() and defenderAmount(), which pick a band by the card points of the
 * seat's own side; the little contract goes by tricks and the table game by the list of losers.
 * Each call sees just one seat and stores nothing, so the caller must pass the same totals for
 * every seat of a round.
 */
#include "game/referee/GamePoints.hpp"

#include <algorithm>

#include "game/domain/PlayerRole.hpp"

namespace vesk::game {

// The declarer loses what both defenders win together on the mirrored band; at 60 the declarer has lost.
int GamePoints::declarerAmount(unsigned d, int normal, int jani, int noTrick, int defenderNormal, int defenderJani,
                               int defenderNoTrick) {
    // A low total here means a high one for the defenders: 25 points leave them 95 of the 120,
    // their jani band, so a standard round costs the declarer 2 * 3 = 6.
    if (d == 0) return -2 * defenderNoTrick;
    if (d <= 29) return -2 * defenderJani;
    if (d <= 60) return -2 * defenderNormal;
    if (d <= 90) return normal;
    if (d <= 119) return jani;
    if (d == 120) return noTrick;
    return 0;
}

// A defender loses half of what the declarer wins on the mirrored band; at 60 the defenders have won.
int GamePoints::defenderAmount(unsigned o, int normal, int jani, int noTrick, int leaderNormal, int leaderJani,
                               int leaderNoTrick) {
    if (o == 0) return -leaderNoTrick / 2;
    // The declarer amounts are all even, so halving loses nothing: with 20 points against 100 in a
    // standard round each defender pays 4 / 2 = 2.
    if (o <= 29) return -leaderJani / 2;
    if (o <= 59) return -leaderNormal / 2;
    if (o <= 90) return normal;
    if (o <= 119) return jani;
    if (o == 120) return noTrick;
    return 0;
}

int GamePoints::getPointsForNormalGame(const std::string& role, unsigned leaderPoints, unsigned otherPoints) {
    if (role == PlayerRole::LIELAIS) {
        return declarerAmount(leaderPoints, NORMAL_WINNER_LEADER_NORMAL, NORMAL_WINNER_LEADER_JANI,
                              NORMAL_WINNER_LEADER_NO_TRICK, NORMAL_WINNER_OTHER_NORMAL, NORMAL_WINNER_OTHER_JANI,
                              NORMAL_WINNER_OTHER_NO_TRICK);
    }
    // Any role other than the declarer's is scored as a defender.
    return defenderAmount(otherPoints, NORMAL_WINNER_OTHER_NORMAL, NORMAL_WINNER_OTHER_JANI,
                          NORMAL_WINNER_OTHER_NO_TRICK, NORMAL_WINNER_LEADER_NORMAL, NORMAL_WINNER_LEADER_JANI,
                          NORMAL_WINNER_LEADER_NO_TRICK);
}

int GamePoints::getPointsForVeskGame(const std::string& role, unsigned leaderPoints, unsigned otherPoints) {
    if (role == PlayerRole::LIELAIS) {
        return declarerAmount(leaderPoints, VESK_WINNER_LEADER_NORMAL, VESK_WINNER_LEADER_JANI,
                              VESK_WINNER_LEADER_NO_TRICK, VESK_WINNER_OTHER_NORMAL, VESK_WINNER_OTHER_JANI,
                              VESK_WINNER_OTHER_NO_TRICK);
    }
    return defenderAmount(otherPoints, VESK_WINNER_OTHER_NORMAL, VESK_WINNER_OTHER_JANI, VESK_WINNER_OTHER_NO_TRICK,
                          VESK_WINNER_LEADER_NORMAL, VESK_WINNER_LEADER_JANI, VESK_WINNER_LEADER_NO_TRICK);
}

int GamePoints::getPointsForMazaVeskGame(const std::string& role, unsigned leaderTricks) {
    const bool declarerWon = leaderTricks == 0;
    if (role == PlayerRole::LIELAIS) {
        return declarerWon ? MAZA_VESK_WINNER_LEADER_NORMAL : -2 * MAZA_VESK_WINNER_OTHER_NORMAL;
    }
    // Success gives the declarer 10 and costs each defender 5; a single trick turns that into -12
    // and 6 each.
    return declarerWon ? -MAZA_VESK_WINNER_LEADER_NORMAL / 2 : MAZA_VESK_WINNER_OTHER_NORMAL;
}

int GamePoints::getPointsForGaldsGame(const std::string& userID, const std::vector<std::string>* losers) {
    if (losers == nullptr || losers->empty()) return 0;
    const bool isLoser = std::find(losers->begin(), losers->end(), userID) != losers->end();
    switch (losers->size()) {
        case 1:
            return isLoser ? -GALDS_LOSER : GALDS_WINNER;
        case 2:
            return isLoser ? -GALDS_LOSER / 2 : GALDS_WINNER;
        // When three seats tie as losers, nobody wins or pays.
        default:
            return 0;
    }
}

}  // namespace vesk::game
