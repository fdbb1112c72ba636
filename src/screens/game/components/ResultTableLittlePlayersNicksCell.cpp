/*
 * Shows two nicks stacked beside the win icon, with the cell high enough for whichever is taller,
 * the stack or the icon.
 */
#include "screens/game/components/ResultTableLittlePlayersNicksCell.hpp"

#include <algorithm>
#include <cmath>

#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void ResultTableLittlePlayersNicksCell::addElements() {
    ResultTableNickCell::addElements();
    // Read after the base class has added the icon, since the icon's width reduces the room for
    // both nicks.
    const double width = nickWidth();
    first_ = createNick(width, data_.p1Nick);
    addChild(first_);
    second_ = createNick(width, data_.p2Nick);
    addChild(second_);
}

void ResultTableLittlePlayersNicksCell::updateSize() {
    const double margins = marginTop + marginBottom;
    const double nicks = FixedLabel::height(*first_) + FixedLabel::height(*second_);
    foundation::ExtendedSprite::setH(std::max(margins + nicks, iconHeight() + margins));
}

void ResultTableLittlePlayersNicksCell::positionElements() {
    ResultTableNickCell::positionElements();
    if (!first_ || !second_) return;
    const double firstHeight = FixedLabel::height(*first_);
    // The two nicks are centred as one block: with h 61 and nicks 20 and 21 high, the top is 30 -
    // 20 = 10 and the second nick starts at 30.
    const double top = std::floor(h() / 2.0) - std::floor((firstHeight + FixedLabel::height(*second_)) / 2.0);
    first_->setPosition(nickX(), top);
    second_->setPosition(nickX(), top + firstHeight);
}

void ResultTableLittlePlayersNicksCell::dispose() {
    ResultTableNickCell::dispose();
    first_.reset();
    second_.reset();
}

}  // namespace vesk::screens::game
