/*
 * Sets the screen's name and adds no children to it.
 */
#include "app/view/MainMenuPlaceholder.hpp"

#include "app/domain/ViewList.hpp"

namespace vesk::app {

MainMenuPlaceholder::MainMenuPlaceholder() { setName(ViewList::MAIN_MENU); }

}  // namespace vesk::app
