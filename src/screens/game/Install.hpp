#pragma once

namespace vesk::screens::game {

// Provides the registry rows and screens of the game screen and its parts.
void install();

}  // namespace vesk::screens::game
