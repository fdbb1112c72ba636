#include "app/view/Background.hpp"

#include "app/domain/AppConstants.hpp"
#include "platform/display/Stage.hpp"

namespace vesk::app {

Background::Background(std::shared_ptr<platform::Texture> left, std::shared_ptr<platform::Texture> right)
    : left_(std::move(left)), right_(std::move(right)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &Background::onAddedToStage);
}

void Background::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Background::onAddedToStage);
    double width = AppConstants::stageWidth();
    double height = AppConstants::stageHeight();
    if ((width <= 0 || height <= 0) && stage()) {
        width = stage()->stageWidth();
        height = stage()->stageHeight();
    }
    leftImage_ = place(left_, true, width, height);
    rightImage_ = place(right_, false, width, height);
}

std::shared_ptr<platform::Image> Background::place(const std::shared_ptr<platform::Texture>& texture, bool left,
                                                   double stageWidth, double stageHeight) {
    if (!texture || texture->height() <= 0) return nullptr;
    auto image = std::make_shared<platform::Image>(texture);
    image->setBlendMode(platform::BlendMode::None);
    image->setScale(stageHeight / texture->height());
    const double centre = stageWidth / 2.0;
    image->setX(left ? centre - image->width() : centre);
    image->setY((stageHeight - image->height()) / 2.0);
    addChild(image);
    return image;
}

void Background::dispose() {
    if (leftImage_) leftImage_->dispose();
    if (rightImage_) rightImage_->dispose();
    leftImage_.reset();
    rightImage_.reset();
    left_.reset();
    right_.reset();
    platform::Sprite::dispose();
}

}  // namespace vesk::app
