#pragma once

#include <string>
#include <vector>

#include "game/vo/CardVO.hpp"

namespace vesk::screens::info {

// The fourteen trumps from the strongest down, as the engine's card rules rank them.
class TrumpOrder {
public:
    TrumpOrder() = delete;

    struct Trump {
        std::string rank;
        std::string suit;
    };
    static const std::vector<Trump>& trumps();
};

}  // namespace vesk::screens::info
