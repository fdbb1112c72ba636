/*
 * Stacks a tricks line over a points line and takes the cell's height from both, so the labels
 * must exist before the size is computed.
 */
#include "screens/game/components/ResultTableGaldsPointCell.hpp"

#include <cmath>

#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void ResultTableGaldsPointCell::addElements() {
    tricks_ = createResult(lineWidth(), data_.tricks, "tricks");
    addChild(tricks_);
    points_ = createResult(lineWidth(), data_.points, "points");
    addChild(points_);
}

void ResultTableGaldsPointCell::updateSize() {
    foundation::ExtendedSprite::setH(marginTop + FixedLabel::height(*tricks_) + FixedLabel::height(*points_) +
                                     marginBottom);
}

void ResultTableGaldsPointCell::positionElements() {
    if (!tricks_ || !points_) return;
    const double tricksHeight = FixedLabel::height(*tricks_);
    const double pair = tricksHeight + FixedLabel::height(*points_);
    // Flooring both halves keeps the top on a whole number: with h 51 and a pair 40 high it is 25
    // - 20 = 5.
    const double top = std::floor(h() / 2.0) - std::floor(pair / 2.0);
    tricks_->setPosition(marginLeft, top);
    // The points line starts where the tricks line ends, with no gap between them.
    points_->setPosition(marginLeft, top + tricksHeight);
}

void ResultTableGaldsPointCell::dispose() {
    AbstractResultTablePointCell::dispose();
    tricks_.reset();
    points_.reset();
}

}  // namespace vesk::screens::game
