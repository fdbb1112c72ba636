#pragma once

#include <string>

namespace vesk::screens::game {

// The corner of a pressed played card that stays put while it grows, chosen by place.
class ZoomType {
public:
    static inline const std::string LEFT_TOP = "ZoomType.LEFT_TOP";
    static inline const std::string RIGHT_TOP = "ZoomType.RIGHT_TOP";
    static inline const std::string LEFT_BOTTOM = "ZoomType.LEFT_BOTTOM";
    // Chosen by no place.
    static inline const std::string RIGHT_BOTTOM = "ZoomType.RIGHT_BOTTOM";

    // Place 1 grows to the left, place 2 upwards, any other to the right and down.
    static const std::string& forPlace(unsigned place) {
        if (place == 1) return RIGHT_TOP;
        if (place == 2) return LEFT_BOTTOM;
        return LEFT_TOP;
    }
};

}  // namespace vesk::screens::game
