#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesk::game {

// The suit names and their order, strongest first.
class SuitList {
public:
    static inline const std::string CLUB = "club";        // clubs, strongest suit
    static inline const std::string SPADE = "spade";      // spades
    static inline const std::string HEART = "heart";      // hearts
    static inline const std::string DIAMOND = "diamond";  // diamonds, the trump suit

    // The suit order, strongest first.
    static const std::array<std::string_view, 4>& order();

    // Place of a suit in the order (0 strongest), or -1 for a name outside it.
    static int suitIndex(std::string_view suit);

    // Whether `first` stands above `second`; false when either is empty or both are equal.
    static bool isSuitStrongerAs(std::string_view first, std::string_view second);
};

}  // namespace vesk::game
