/*
 * Gives a list view the size and vertical layout that the game screen's lists share, before make
 * sets the renderer factory.
 */
#include "screens/game/components/PanelList.hpp"

namespace vesk::screens::game {

// Nothing here depends on the renderer class, so one body serves every make<Renderer>.
void PanelList::configure(platform::ListView& list, double width, double height) {
    list.setSize(width, height);
    list.setIsSelectable(false);
    auto layout = std::make_shared<platform::VerticalLayout>();
    layout->setHorizontalAlign(platform::HorizontalAlign::JUSTIFY);
    layout->setVerticalAlign(platform::VerticalAlign::TOP);
    layout->setHasVariableItemDimensions(true);
    layout->setUseVirtualLayout(true);
    layout->setGap(0.0);
    list.setLayout(layout);
}

}  // namespace vesk::screens::game
