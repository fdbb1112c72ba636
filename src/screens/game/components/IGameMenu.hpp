#pragma once

#include "screens/game/IGameViewParts.hpp"

namespace vesk::screens::game {

// The game menu as the presenters reach it: its exit button (null until the menu is on the stage).
class IGameMenu : public IGameMenuPart {};

}  // namespace vesk::screens::game
