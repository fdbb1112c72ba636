/*
 * Puts a single nick beside the win icon. The base class adds the icon before the nick is created,
 * because the icon's width decides the nick's x and room.
 */
#include "screens/game/components/ResultTableGaldsNicksCell.hpp"

#include <algorithm>
#include <cmath>

#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void ResultTableGaldsNicksCell::addElements() {
    ResultTableNickCell::addElements();
    nick_ = createNick(nickWidth(), data_.nick);
    addChild(nick_);
}

void ResultTableGaldsNicksCell::updateSize() {
    const double margins = marginTop + marginBottom;
    // The taller part sets the height: a nick 20 high beside an icon 30 high gives 30 plus both
    // margins.
    foundation::ExtendedSprite::setH(std::max(margins + FixedLabel::height(*nick_), iconHeight() + margins));
}

void ResultTableGaldsNicksCell::positionElements() {
    ResultTableNickCell::positionElements();
    if (!nick_) return;
    nick_->setPosition(nickX(), std::floor(h() / 2.0) - std::floor(FixedLabel::height(*nick_) / 2.0));
}

void ResultTableGaldsNicksCell::dispose() {
    ResultTableNickCell::dispose();
    nick_.reset();
}

}  // namespace vesk::screens::game
