/*
 * Installs the screens layer by calling the install function of each screen group in turn, the
 * menus first.
 */
#include "screens/Install.hpp"

#include "screens/game/Install.hpp"
#include "screens/info/Install.hpp"
#include "screens/menu/Install.hpp"
#include "screens/tutorial/Install.hpp"

namespace vesk::screens {

void install() {
    menu::install();
    info::install();
    game::install();
    tutorial::install();
}

}  // namespace vesk::screens
