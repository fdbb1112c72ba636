/*
 * Keeps one advertisement and moves it with tweens on the main juggler. Showing and hiding both go
 * through slide, which first drops the running tween, so the latest request wins and continues
 * from the present position. The advertisement's CLOSED event leads to the same hide as an outside
 * call.
 */
#include "screens/game/components/LocalAdvertisementContainer.hpp"

#include <cmath>

#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/display/Tween.hpp"
#include "screens/game/components/LocalAdvertisimentEvent.hpp"

namespace vesk::screens::game {

namespace {

// NaN would spread through every size and tween target computed from it, so it becomes 0.
double orZero(double v) { return std::isnan(v) ? 0.0 : v; }

}  // namespace

void LocalAdvertisementContainer::showAdvertisiment() {
    if (disposed()) return;
    if (!advertisement_) {
        advertisement_ = std::make_shared<LocalAdvertisement>();
        advertisement_->setSize(orZero(w()), orZero(h()));
        // Starts transparent and one container height down: at height 600 it slides from y 600 to
        // 0.
        advertisement_->setPosition(0.0, orZero(h()));
        advertisement_->setAlpha(0.0);
        advertisement_->addEventListener(LocalAdvertisement::CLOSED, this, &LocalAdvertisementContainer::onClosed);
        addChild(advertisement_);
    } else {
        advertisement_->reset();
    }
    slide(1.0, 0.0, false);
}

void LocalAdvertisementContainer::hideAdvertisiment() {
    if (!advertisement_ || disposed()) return;
    slide(0.0, orZero(h()), true);
}

void LocalAdvertisementContainer::onClosed(platform::Event&) { hideAdvertisiment(); }

void LocalAdvertisementContainer::slide(double alpha, double y, bool reportEnd) {
    auto& juggler = platform::Juggler::main();
    // Removing the old tween also drops its completion callback, and with it a pending REMOVED.
    juggler.removeTweens(advertisement_.get());
    auto tween = std::make_shared<platform::Tween>(advertisement_, SLIDE_SECONDS, platform::Transitions::EASE_IN_OUT);
    tween->fadeTo(alpha);
    tween->animate("y", y);
    if (reportEnd) {
        // The tween may outlive the container, so the callback holds it weakly and locks it before
        // touching this.
        std::weak_ptr<platform::Object> weak = sharedSelf();
        tween->setOnComplete([this, weak] {
            if (auto self = weak.lock(); self && !disposed()) dispatchEventWith(LocalAdvertisimentEvent::REMOVED);
        });
    }
    juggler.add(tween);
}

void LocalAdvertisementContainer::dispose() {
    if (advertisement_) {
        // The tween shares ownership of the advertisement, so it is removed before the
        // advertisement is disposed with the children.
        platform::Juggler::main().removeTweens(advertisement_.get());
        advertisement_->removeEventListenersOf(this);
    }
    foundation::ExtendedSprite::dispose();
    advertisement_.reset();
}

}  // namespace vesk::screens::game
