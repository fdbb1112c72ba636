/*
 * Supplies the win icon and the geometry that nick cells build on: where a nick starts and how
 * wide it may be.
 */
#include "screens/game/components/ResultTableNickCell.hpp"

#include <algorithm>
#include <cmath>

#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

std::shared_ptr<app::AutoLabel> ResultTableNickCell::createNick(double width, const std::string& nick) const {
    return FixedLabel::make(TEXT_STYLE, width, nick);
}

void ResultTableNickCell::addElements() {
    winIcon_ = GamePictures::image("win_icon");
    // Without a picture the icon's size counts as 0, so nicks start two left margins in.
    if (!winIcon_) return;
    winIcon_->setVisible(showIcon_);
    addChild(winIcon_);
}

double ResultTableNickCell::nickWidth() const {
    // A NaN width counts as 0; the result never drops below 1, even when icon and margins use up
    // the room.
    const double width = std::isnan(w()) ? 0.0 : w();
    return std::max(1.0, width - nickX() - marginRight);
}

void ResultTableNickCell::positionElements() {
    if (!winIcon_) return;
    winIcon_->setPosition(marginLeft, std::floor(h() / 2.0) - std::floor(iconHeight() / 2.0));
}

void ResultTableNickCell::showWinIcon() {
    // Remembered so that a call made before addElements() still decides the icon's visibility.
    showIcon_ = true;
    if (winIcon_) winIcon_->setVisible(true);
}

void ResultTableNickCell::hideWinIcon() {
    showIcon_ = false;
    if (winIcon_) winIcon_->setVisible(false);
}

void ResultTableNickCell::dispose() {
    AbstractResultTableCell::dispose();
    winIcon_.reset();
}

}  // namespace vesk::screens::game
