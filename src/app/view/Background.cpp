/*
 * Lays two half pictures side by side, each filling the stage height. The images are made once, on
 * the first addition to the stage, so a later change of stage size does not move or rescale them.
 */
#include "app/view/Background.hpp"

#include "app/view/StageArea.hpp"

namespace vesk::app {

Background::Background(std::shared_ptr<platform::Texture> left, std::shared_ptr<platform::Texture> right)
    : left_(std::move(left)), right_(std::move(right)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &Background::onAddedToStage);
}

void Background::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Background::onAddedToStage);
    const platform::Rectangle area = StageArea::of(*this);
    leftImage_ = place(left_, true, area.width, area.height);
    rightImage_ = place(right_, false, area.width, area.height);
}

std::shared_ptr<platform::Image> Background::place(const std::shared_ptr<platform::Texture>& texture, bool left,
                                                   double stageWidth, double stageHeight) {
    if (!texture || texture->height() <= 0) return nullptr;
    auto image = std::make_shared<platform::Image>(texture);
    image->setBlendMode(platform::BlendMode::None);
    // On a 1200 by 800 stage a 500 by 1000 texture gets scale 0.8 and becomes 400 by 800: the left
    // half sits at x 200, the right one at 600, both at y 0.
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
