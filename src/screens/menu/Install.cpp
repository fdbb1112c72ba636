#include "screens/menu/Install.hpp"

namespace vesk::screens::menu {

void install() {}

}  // namespace vesk::screens::menu
