#pragma once

#include <string>

namespace vesk::screens::game {

// Numbers as the game screen shows them.
class NumberText {
public:
    NumberText() = delete;

    // The shortest text that reads back as the same value: 5, -2, 2.5, 0.1 (never "5.000000").
    static std::string shortest(double value);
};

}  // namespace vesk::screens::game
