/*
 * Builds a cell once, on its first addition to the stage, and places its parts again on later
 * height changes.
 */
#include "screens/game/components/AbstractResultTableCell.hpp"

namespace vesk::screens::game {

AbstractResultTableCell::AbstractResultTableCell() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractResultTableCell::onAddedToStage);
}

void AbstractResultTableCell::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractResultTableCell::onAddedToStage);
    if (built_ || disposed()) return;
    inject();
    addElements();
    updateSize();
    // Set only after updateSize, so that a setH made there does not place the parts too early.
    built_ = true;
    positionElements();
    ready();
}

void AbstractResultTableCell::setH(double value) {
    foundation::ExtendedSprite::setH(value);
    if (built_ && !disposed()) positionElements();
}

}  // namespace vesk::screens::game
