#pragma once

#include <string>

namespace vesk::game {

// The contracts a round can be played in.
class GameType {
public:
    static inline const std::string NORMAL = "standard";  // the declarer took the two table cards and buried two
    static inline const std::string VESK = "vesk";  // the declarer plays alone without the table cards
    static inline const std::string MAZA_VESK = "maza_vesk";  // the little contract: the declarer must take no trick
    static inline const std::string GALDS = "galds";  // the table game, played when all three passed
};

}  // namespace vesk::game
