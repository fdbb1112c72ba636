#pragma once

#include <string>

namespace vesk::game {

// The two kinds of achievement.
class AchievementType final {
public:
    static inline const std::string SOLID = "solid";            // reached at once
    static inline const std::string MULTI_STEP = "multi_step";  // reached over two or more steps
};

}  // namespace vesk::game
