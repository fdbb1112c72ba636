#include "screens/game/components/LocalAdvertisement.hpp"

#include "app/domain/AppConstants.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

LocalAdvertisement::LocalAdvertisement() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &LocalAdvertisement::onAddedToStage);
}

std::string LocalAdvertisement::halfName(double scale, bool left) {
    return "ad_" + std::to_string(app::ScreenMetrics::roundedUpScale(scale)) + "x_" + (left ? "left" : "right");
}

void LocalAdvertisement::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LocalAdvertisement::onAddedToStage);
    if (closeButton_ || disposed()) return;
    const double scale = app::AppConstants::scale;
    background_ = std::make_shared<app::Background>(GamePictures::texture(halfName(scale, true)),
                                                    GamePictures::texture(halfName(scale, false)));
    addChild(background_);
    closeButton_ = std::make_shared<platform::Button>();
    closeButton_->setStyleName(app::VeskThemeBase::ADVERTISEMENT_CLOSE_BUTTON);
    addChild(closeButton_);
    closeButton_->validate();
    closeButton_->setPosition(app::AppConstants::stageWidth() - closeButton_->actualWidth() - MARGIN, MARGIN);
    closeButton_->addEventListener(platform::Event::TRIGGERED, this, &LocalAdvertisement::onClose);
}

void LocalAdvertisement::onClose(platform::Event&) {
    if (!closeButton_ || !closeButton_->isEnabled()) return;
    closeButton_->setIsEnabled(false);
    dispatchEventWith(CLOSED);
}

void LocalAdvertisement::reset() {
    if (closeButton_) closeButton_->setIsEnabled(true);
}

void LocalAdvertisement::dispose() {
    foundation::ExtendedSprite::dispose();
    background_.reset();
    closeButton_.reset();
}

}  // namespace vesk::screens::game
