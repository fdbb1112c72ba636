#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vesk::game {

// The rank names of the cards and their order, strongest first.
class CardList {
public:
    static inline const std::string ACE = "ace";      // ace, 11 card points
    static inline const std::string KING = "king";    // king, 4 card points
    static inline const std::string QUEEN = "queen";  // queen, always a trump
    static inline const std::string JACK = "jack";    // jack, always a trump
    static inline const std::string CARD_10 = "10";   // ten, 10 card points
    static inline const std::string CARD_9 = "9";     // nine
    static inline const std::string CARD_8 = "8";     // eight (diamond only)
    static inline const std::string CARD_7 = "7";     // seven (diamond only)

    // The rank order, strongest first.
    static const std::array<std::string_view, 8>& order();

    // Place of a rank in the order (0 strongest), or -1 for a name outside it.
    static int rankIndex(std::string_view rank);

    // Whether `first` ranks above `second`; false when either is empty or both are equal.
    static bool isCardStrongerAs(std::string_view first, std::string_view second);
};

}  // namespace vesk::game
