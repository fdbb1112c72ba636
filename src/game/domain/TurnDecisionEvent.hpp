#pragma once

#include <string>

namespace vesk::game {

// The bids.
class TurnDecisionEvent {
public:
    static inline const std::string TAKE_CARDS = "take_cards";  // take the table cards and play the standard contract
    static inline const std::string TAKE_VESK = "take_vesk";  // play the vesk contract alone
    static inline const std::string TAKE_LITTLE_VESK = "take_little_vesk";  // play the little contract
    static inline const std::string PASS = "pass_turn";  // pass
};

}  // namespace vesk::game
