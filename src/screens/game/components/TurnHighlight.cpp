/*
 * Runs the turn ring as a loop: pulse() starts a growing and a fading tween, the end of the
 * growing one starts the pause, and the end of the pause calls pulse() again. active_ keeps the
 * loop going and may be set before the ring exists; the first pulse then starts when the ring is
 * built. A new pulse first clears the tweens of the one before.
 */
#include "screens/game/components/TurnHighlight.hpp"

#include <cmath>

#include "app/theme/VeskDynamicTexture.hpp"
#include "foundation/baseutils/TimeEvent.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"

namespace vesk::screens::game {

TurnHighlight::TurnHighlight() : pause_(std::make_shared<foundation::CountDown>(PAUSE_TICK_MS)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TurnHighlight::onAddedToStage);
    pause_->dispatcher()->add("pulse", [this](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == foundation::TimeEvent::COMPLETE) pulse();
    });
}

void TurnHighlight::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TurnHighlight::onAddedToStage);
    const double size = std::isfinite(w()) ? w() : 0.0;
    ring_ = std::make_shared<platform::Image>(app::VeskDynamicTexture::createTableHighlight(size));
    // The pivot lies in the middle so that the ring grows evenly around its position.
    ring_->alignPivot(std::floor(ring_->width() / 2.0), std::floor(ring_->height() / 2.0));
    ring_->setScale(0.0);
    ring_->setTouchable(false);
    addChild(ring_);
    ready();
    if (active_) pulse();
}

void TurnHighlight::showHightlight() {
    active_ = true;
    pulse();
}

void TurnHighlight::hideHighlight() {
    active_ = false;
    if (pause_) pause_->stop();
    resetRing();
}

void TurnHighlight::stopTweens() {
    // The juggler holds running tweens too, so they are removed from it before the pointers are
    // dropped; otherwise they would go on changing the ring.
    if (grow_) platform::Juggler::main().remove(grow_.get());
    if (fade_) platform::Juggler::main().remove(fade_.get());
    grow_.reset();
    fade_.reset();
}

void TurnHighlight::resetRing() {
    stopTweens();
    if (!ring_) return;
    ring_->setScale(0.0);
    ring_->setAlpha(1.0);
    ring_->setVisible(true);
}

void TurnHighlight::pulse() {
    resetRing();
    if (!ring_ || !active_) return;
    grow_ = std::make_shared<platform::Tween>(ring_, GROW_TIME, platform::Transitions::EASE_IN_OUT);
    grow_->scaleTo(1.0);
    // The tweens may outlive a highlight that nobody disposed: they call back only while it lives.
    std::weak_ptr<platform::Object> weak = weakSelf();
    grow_->setOnComplete([this, weak] {
        if (weak.expired()) return;
        grow_.reset();
        // Only the growing tween restarts the cycle; a hide or a dispose in the meantime clears
        // one of these and ends it.
        if (ring_ && pause_ && active_) pause_->start(PAUSE_COUNT);
    });
    fade_ = std::make_shared<platform::Tween>(ring_, FADE_TIME, platform::Transitions::EASE_IN_OUT);
    fade_->fadeTo(0.0);
    // 1.0 s of delay and 1.5 s of fading end together with the 2.5 s of growing.
    fade_->setDelay(FADE_DELAY);
    fade_->setOnComplete([this, weak] {
        if (!weak.expired()) fade_.reset();
    });
    platform::Juggler::main().add(grow_);
    platform::Juggler::main().add(fade_);
}

void TurnHighlight::dispose() {
    active_ = false;
    stopTweens();
    if (pause_) pause_->destroy();
    pause_.reset();
    if (ring_) ring_->dispose();
    ring_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
