/*
 * Shows a row of pictures over a dark cover and moves a highlight along them while a ticker runs.
 * show() starts the ticker; hide() and covering stop it; each tick reaches blink() through the
 * ticker's dispatcher. The parts are built when the overlay first reaches the stage, from the size
 * it has at that moment, so its size must be set before it is added.
 */
#include "app/view/Preloader.hpp"

#include <cmath>
#include <string>

#include "app/controller/AssetsController.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

Preloader::Preloader() : ticker_(std::make_shared<foundation::Ticker>(200)) {
    setVisible(false);
    setAlpha(0.0);
    setTouchable(false);
    ticker_->dispatcher()->add(this, "blink",
                               [this](const std::string& id, platform::Object* target, const platform::Data& data) {
                                   onTicker(id, target, data);
                               });
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &Preloader::onAddedToStage);
}

void Preloader::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Preloader::onAddedToStage);
    build();
}

void Preloader::build() {
    if (built_ || disposed()) return;
    built_ = true;
    assetsController_ = foundation::Injector::getInstance().injectById<AssetsController>(AssetsController::ID);
    // A size that is NaN counts as 0, and the cover is then 1 by 1.
    const double width = std::isnan(w()) ? 0.0 : w();
    const double height = std::isnan(h()) ? 0.0 : h();

    cover_ = std::make_shared<platform::Quad>(std::max(width, 1.0), std::max(height, 1.0), 0x000000);
    cover_->setAlpha(COVER_ALPHA);
    addChild(cover_);

    iconContainer_ = std::make_shared<foundation::ExtendedSprite>();
    iconContainer_->setTouchable(false);
    double x = 0.0;
    double lastHeight = 0.0;
    for (unsigned i = 0; i < TOTAL_ICONS; ++i) {
        const std::string name = "loader_block_" + std::to_string(i + 1);
        auto icon = std::make_shared<platform::Image>(
            ShellPictures::findOr(assetsController_.get(), name, "busy overlay's picture", 20, 20, 0xffbaa934));
        icon->setTouchable(false);
        icon->setX(x);
        x += icon->width() + ICON_MARGIN;
        lastHeight = icon->height();
        iconContainer_->addChild(icon);
        iconList_.push_back(icon);
    }
    // Takes off the gap after the last block: four pictures of 20 leave x at 92, so the row is 89
    // wide.
    const double containerWidth = x - ICON_MARGIN;
    iconContainer_->setSize(containerWidth, lastHeight);
    iconContainer_->setPosition(std::floor(width / 2.0) - std::floor(containerWidth / 2.0),
                                std::floor(height / 2.0) - std::floor(lastHeight / 2.0));
    addChild(iconContainer_);
}

void Preloader::onTicker(const std::string&, platform::Object*, const platform::Data&) { blink(); }

void Preloader::blink() {
    // Ticks may come before the blocks are built; only the index moves on then.
    if (iconList_.empty()) {
        currentIconIndex_ = (currentIconIndex_ + 1) % TOTAL_ICONS;
        return;
    }
    previousIcon_ = currentIcon_;
    // The index advances before it is used, so the first tick highlights block 1 rather than block
    // 0, and block 3 is followed by block 0.
    currentIconIndex_ = (currentIconIndex_ + 1) % TOTAL_ICONS;
    currentIcon_ = iconList_[currentIconIndex_].get();
    currentIcon_->setAlpha(HIGHLIGHT_ALPHA);
    // There is no previous block on the first highlight. Blocks that the highlight has not reached
    // yet keep the alpha they were built with.
    if (previousIcon_ && previousIcon_ != currentIcon_) previousIcon_->setAlpha(DIMMED_ALPHA);
}

void Preloader::show() {
    if (disposed()) return;
    // A covered overlay is shown without blinking; setCovered(false) starts the ticker later if
    // the overlay is still shown.
    if (!covered_) ticker_->start();
    setTouchable(true);
    setAlpha(1.0);
    setVisible(true);
}

// The covered state survives hiding, so the next show() still respects it.
void Preloader::hide() {
    if (disposed()) return;
    setAlpha(0.0);
    setVisible(false);
    ticker_->stop();
    setTouchable(false);
}

void Preloader::hideDirect() { hide(); }

void Preloader::setCovered(bool covered) {
    // Repeating the current state neither stops nor restarts the ticker.
    if (covered == covered_ || disposed()) return;
    covered_ = covered;
    if (covered_) {
        ticker_->stop();
    } else if (isShown()) {
        ticker_->start();
    }
}

bool Preloader::blinking() const { return ticker_ && ticker_->ticking(); }

void Preloader::dispose() {
    if (ticker_) {
        // The callback holds a plain pointer to this object, so it is removed before anything else
        // is torn down.
        ticker_->dispatcher()->removeOwner(this);
        ticker_->destroy();
        ticker_.reset();
    }
    // These point into iconList_, so they are cleared before the list lets go of the blocks.
    previousIcon_ = nullptr;
    currentIcon_ = nullptr;
    iconList_.clear();
    iconContainer_.reset();
    cover_.reset();
    assetsController_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::app
