#pragma once

#include <string>
#include <vector>

namespace vesk::game {

// The game-point tables of the contracts. LEADER is the declarer, OTHER a defender; NORMAL a plain win,
// JANI a win with 91 to 119 card points on the winning side, NO_TRICK a win with all 120.
// A losing declarer pays what both defenders win together, a losing defender half of what the declarer wins.
class GamePoints {
public:
    static constexpr int GALDS_WINNER = 2;                     // each seat that is not a loser of the table game
    static constexpr int GALDS_LOSER = 4;                      // the one loser of the table game pays
    static constexpr int NORMAL_WINNER_LEADER_NORMAL = 2;      // standard: declarer wins with 61 to 90
    static constexpr int NORMAL_WINNER_OTHER_NORMAL = 2;       // standard: defenders win with 60 to 90
    static constexpr int NORMAL_WINNER_LEADER_JANI = 4;        // standard: declarer wins with 91 to 119
    static constexpr int NORMAL_WINNER_OTHER_JANI = 3;         // standard: defenders win with 91 to 119
    static constexpr int NORMAL_WINNER_LEADER_NO_TRICK = 6;    // standard: declarer takes all 120
    static constexpr int NORMAL_WINNER_OTHER_NO_TRICK = 4;     // standard: defenders take all 120
    static constexpr int VESK_WINNER_LEADER_NORMAL = 10;       // vesk: declarer wins with 61 to 90
    static constexpr int VESK_WINNER_OTHER_NORMAL = 6;         // vesk: defenders win with 60 to 90
    static constexpr int VESK_WINNER_LEADER_JANI = 12;         // vesk: declarer wins with 91 to 119
    static constexpr int VESK_WINNER_OTHER_JANI = 7;           // vesk: defenders win with 91 to 119
    static constexpr int VESK_WINNER_LEADER_NO_TRICK = 14;     // vesk: declarer takes all 120
    static constexpr int VESK_WINNER_OTHER_NO_TRICK = 8;       // vesk: defenders take all 120
    static constexpr int MAZA_VESK_WINNER_LEADER_NORMAL = 10;  // little contract: declarer took no trick
    static constexpr int MAZA_VESK_WINNER_OTHER_NORMAL = 6;    // little contract: declarer took a trick

    // A seat's amount in a "standard" round, by its role and the declarer's and defenders' card points.
    static int getPointsForNormalGame(const std::string& role, unsigned leaderPoints, unsigned otherPoints);

    // A seat's amount in a "vesk" round.
    static int getPointsForVeskGame(const std::string& role, unsigned leaderPoints, unsigned otherPoints);

    // A seat's amount in a "maza_vesk" round, by the declarer's number of three-card tricks.
    static int getPointsForMazaVeskGame(const std::string& role, unsigned leaderTricks);

    // A seat's amount in a "galds" round, by the list of losers; 0 without a list.
    static int getPointsForGaldsGame(const std::string& userID, const std::vector<std::string>* losers);

private:
    // The amount by card points of the winning-amount triple (normal, jani, no trick) of one side.
    static int declarerAmount(unsigned points, int normal, int jani, int noTrick, int defenderNormal,
                              int defenderJani, int defenderNoTrick);
    static int defenderAmount(unsigned points, int normal, int jani, int noTrick, int leaderNormal, int leaderJani,
                              int leaderNoTrick);
};

}  // namespace vesk::game
