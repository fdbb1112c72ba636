/*
 * Lays a dark veil with one rectangular hole over the stage and glides the hole from place to
 * place. coverTo animates the four hole values through the tween property methods, each update
 * repaints the render texture shown by img_, and READY is sent on arrival. bg_ and rect_ are not
 * on the display list; they serve as brushes for that texture.
 */
#include "screens/tutorial/Cover.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/tutorial/CoverEvent.hpp"

namespace vesk::screens::tutorial {

Cover::Cover() {
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &Cover::onAdded);
}

void Cover::onAdded(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Cover::onAdded);
    if (disposed() || t_) return;
    const double width = std::isnan(w()) ? app::AppConstants::stageWidth() : w();
    const double height = std::isnan(h()) ? app::AppConstants::stageHeight() : h();
    t_ = platform::RenderTexture::create(std::max(1.0, width), std::max(1.0, height), app::AppConstants::scale);
    img_ = std::make_shared<platform::Image>(t_);
    addChild(img_);
    bg_ = std::make_shared<platform::Quad>(std::max(1.0, width), std::max(1.0, height), 0x000000);
    bg_->setAlpha(VEIL_ALPHA);
    // One point square, so that a scale equals a size: a hole width of 120 is simply scaleX 120.
    // The erase blend removes the veil where it is drawn.
    rect_ = std::make_shared<platform::Quad>(1.0, 1.0, 0xffffff);
    rect_->setBlendMode(platform::BlendMode::Erase);
    redraw();
    ready();
}

void Cover::redraw() {
    if (!t_) return;
    t_->drawBundled([this] {
        // Without clearing, every pass would lay another veil over the last one and darken it.
        t_->clear();
        t_->draw(*bg_);
        // A hole of no area erases nothing; scaling a quad to 0 would lose its size for the next step.
        if (holeWidth_ > 0.0 && holeHeight_ > 0.0) {
            rect_->setPosition(holeX_, holeY_);
            rect_->setScaleX(holeWidth_);
            rect_->setScaleY(holeHeight_);
            t_->draw(*rect_);
        }
    });
}

void Cover::coverTo(double x, double y, double width, double height) {
    if (disposed()) return;
    // An interrupted move sends no READY, and the next one starts from wherever the hole had got
    // to.
    stopTween();
    tween_ = std::make_shared<platform::Tween>(std::static_pointer_cast<Cover>(sharedSelf()),
                                               TWEEN_SECONDS, platform::Transitions::EASE_IN_OUT);
    tween_->animate("holeX", x).animate("holeY", y).animate("holeWidth", width).animate("holeHeight", height);
    tween_->setOnUpdate([this] { redraw(); });
    std::weak_ptr<platform::Tween> weak = tween_;
    tween_->setOnComplete([this, weak] {
        if (tween_ != weak.lock()) return;
        // Cleared before the dispatch, so that a listener may call coverTo at once without its new
        // tween being dropped here.
        tween_.reset();
        redraw();
        auto self = sharedSelf();
        dispatchEventWith(CoverEvent::READY);
    });
    platform::Juggler::main().add(tween_);
}

void Cover::stopTween() {
    if (!tween_) return;
    platform::Juggler::main().remove(tween_.get());
    tween_.reset();
}

std::optional<double> Cover::tweenProperty(const std::string& name) const {
    if (name == "holeX") return holeX_;
    if (name == "holeY") return holeY_;
    if (name == "holeWidth") return holeWidth_;
    if (name == "holeHeight") return holeHeight_;
    return ExtendedSprite::tweenProperty(name);
}

bool Cover::setTweenProperty(const std::string& name, double value) {
    // These names must match those in tweenProperty and coverTo; others go to the base. Sizes are
    // held at 0 or above, so a width of -5 is stored as 0.
    if (name == "holeX") holeX_ = value;
    else if (name == "holeY") holeY_ = value;
    else if (name == "holeWidth") holeWidth_ = std::max(0.0, value);
    else if (name == "holeHeight") holeHeight_ = std::max(0.0, value);
    else return ExtendedSprite::setTweenProperty(name, value);
    return true;
}

void Cover::dispose() {
    if (disposed()) return;
    stopTween();
    if (img_) img_->dispose();
    // Neither quad is a child of the cover, so both are disposed by hand.
    if (bg_) bg_->dispose();
    if (rect_) rect_->dispose();
    img_.reset();
    bg_.reset();
    rect_.reset();
    t_.reset();
    ExtendedSprite::dispose();
}

}  // namespace vesk::screens::tutorial
