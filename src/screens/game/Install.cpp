#include "screens/game/Install.hpp"

namespace vesk::screens::game {

void install() {}

}  // namespace vesk::screens::game
