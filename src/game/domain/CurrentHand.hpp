#pragma once

#include <string>

namespace vesk::game {

// The bidding hands: the seat after the dealer bids FIRST, the dealer THIRD.
class CurrentHand {
public:
    static inline const std::string FIRST = "CurrentHand.FIRST";  // the start seat
    static inline const std::string SECOND = "CurrentHand.SECOND";  // the seat between the start seat and the dealer
    static inline const std::string THIRD = "CurrentHand.THIRD";  // the dealer
};

}  // namespace vesk::game
