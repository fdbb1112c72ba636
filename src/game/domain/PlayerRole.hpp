#pragma once

#include <string>

namespace vesk::game {

// A seat's role in a round.
class PlayerRole {
public:
    static inline const std::string LIELAIS = "lielais";  // the declarer
    static inline const std::string MAZAIS = "mazais";  // a defender; every seat in the table game
};

}  // namespace vesk::game
