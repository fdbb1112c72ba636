#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/IInjectable.hpp"

namespace vesk::game {

// One registry row of the game engine: its id and how its service is made.
struct GameServiceRow {
    const std::string& id;
    std::function<std::shared_ptr<foundation::IInjectable>()> make;
};

// The game engine's models, in registration (and so initialisation) order. The app registers them among its own
// models, the self-play command and the tests on their own; all three use these rows.
const std::vector<GameServiceRow>& gameModelRows();
// The game engine's controllers, in registration order; registered after every model.
const std::vector<GameServiceRow>& gameControllerRows();

}  // namespace vesk::game
