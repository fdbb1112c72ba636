/*
 * Shows one points line and takes the cell's height from it, so the label must be created before
 * the size is computed.
 */
#include "screens/game/components/ResultTableStandardPointCell.hpp"

#include <cmath>

#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void ResultTableStandardPointCell::addElements() {
    points_ = createResult(lineWidth(), data_.points, "points");
    addChild(points_);
}

void ResultTableStandardPointCell::updateSize() {
    foundation::ExtendedSprite::setH(marginTop + FixedLabel::height(*points_) + marginBottom);
}

void ResultTableStandardPointCell::positionElements() {
    if (!points_) return;
    // With h 41 and a label 20 high, y is 20 - 10 = 10.
    points_->setPosition(marginLeft, std::floor(h() / 2.0) - std::floor(FixedLabel::height(*points_) / 2.0));
}

void ResultTableStandardPointCell::dispose() {
    AbstractResultTablePointCell::dispose();
    points_.reset();
}

}  // namespace vesk::screens::game
