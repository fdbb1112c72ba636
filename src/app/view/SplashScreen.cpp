/*
 * Builds the start-up picture in two stages: init() turns the textures into scaled halves and then
 * adds the bar, after which setRatio() only changes the width of the fill. The order of adding
 * sets the depth: halves, track, then fill on top. The bar is drawn from vectors at the scale
 * factor, so it needs no picture.
 */
#include "app/view/SplashScreen.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/VectorDrawing.hpp"

namespace vesk::app {

SplashScreen::SplashScreen(double stageWidth, double stageHeight, double scale)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), scale_(scale) {
    setTouchable(false);
}

void SplashScreen::init(std::shared_ptr<platform::Texture> left, std::shared_ptr<platform::Texture> right) {
    if (left) {
        bgLeft_ = std::make_shared<platform::Image>(std::move(left));
        place(bgLeft_, true);
    }
    isLeftReady_ = true;
    if (right) {
        bgRight_ = std::make_shared<platform::Image>(std::move(right));
        place(bgRight_, false);
    }
    isRightReady_ = true;
    if (isLeftReady_ && isRightReady_ && !inited_) addBar();
}

void SplashScreen::place(const std::shared_ptr<platform::Image>& half, bool left) {
    const double height = half->texture()->height();
    // Avoids dividing by zero below; such a half is kept in its field but not added to the
    // display.
    if (height <= 0) return;
    half->setScale(stageHeight_ / height);
    // Both halves share this whole-point centre: on a stage 375 wide it is 187, where the left
    // half ends and the right one begins.
    const double centre = std::floor(stageWidth_ / 2.0);
    half->setX(left ? centre - half->width() : centre);
    half->setY((stageHeight_ - half->height()) / 2.0);
    addChild(half);
}

void SplashScreen::addBar() {
    inited_ = true;
    const double left = std::floor(stageWidth_ / 2.0) - BAR_WIDTH / 2.0;
    const double top = std::floor(stageHeight_ / 2.0) - BAR_HEIGHT / 2.0;

    // The track: fully rounded ends, grey from top to bottom.
    platform::VectorDrawing track;
    track.beginGradientFill(platform::VectorDrawing::GradientType::Linear, {0x939598, 0xE6E7E8}, {1.0, 1.0}, {0, 255},
                            platform::VectorDrawing::gradientBox(BAR_WIDTH, BAR_HEIGHT, std::numbers::pi / 2.0));
    track.drawRoundRect(0, 0, BAR_WIDTH, BAR_HEIGHT, BAR_HEIGHT, BAR_HEIGHT);
    track.endFill();
    // Rounded up so that a fractional scale doesn't cut off the edge: at 1.33 the height of 26.6
    // pixels becomes 27.
    const int trackW = static_cast<int>(std::ceil(BAR_WIDTH * scale_));
    const int trackH = static_cast<int>(std::ceil(BAR_HEIGHT * scale_));
    barBackground_ = std::make_shared<platform::Image>(track.toTexture(trackW, trackH, scale_, scale_));
    barBackground_->setPosition(left, top);
    addChild(barBackground_);

    // The fill: a gold pill whose round ends keep their shape while its middle stretches.
    platform::VectorDrawing fill;
    fill.beginFill(0xBAA934);
    fill.drawRoundRect(0, 0, BAR_HEIGHT + 1, BAR_HEIGHT, BAR_HEIGHT, BAR_HEIGHT);
    fill.endFill();
    const int fillW = static_cast<int>(std::ceil((BAR_HEIGHT + 1) * scale_));
    auto texture = fill.toTexture(fillW, trackH, scale_, scale_);
    // The texture is 21 points wide: a 10-point round end, a 1-point middle that stretches, and
    // the other end.
    bar_ = std::make_shared<platform::Scale3Image>(texture, BAR_HEIGHT / 2.0, 1.0);
    bar_->setSize(BAR_HEIGHT, BAR_HEIGHT);
    bar_->setPosition(left, top);
    addChild(bar_);
}

void SplashScreen::setRatio(double ratio) {
    if (!bar_) return;
    const double r = std::clamp(ratio, 0.0, 1.0);
    // A ratio of 0.5 gives 60 points; 1.3 is clamped to 1 and gives 100, so the fill never
    // outgrows the track.
    bar_->setWidth(BAR_HEIGHT + (BAR_WIDTH - BAR_HEIGHT) * r);
}

void SplashScreen::dispose() {
    bgLeft_.reset();
    bgRight_.reset();
    barBackground_.reset();
    // From here on setRatio() returns at once.
    bar_.reset();
    platform::Sprite::dispose();
}

}  // namespace vesk::app
