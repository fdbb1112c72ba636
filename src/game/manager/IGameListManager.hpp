#pragma once

namespace vesk::game {

// The game list manager as the app holds it; it offers no operations.
class IGameListManager {
public:
    virtual ~IGameListManager() = default;
};

}  // namespace vesk::game
