/*
 * Builds screen transitions as closures that carry their duration and easing and start tweens on
 * the main juggler when called. All of them go through one helper, which orders the two screens,
 * sets the starting alpha and reports completion when its tween ends. The crossfade runs that
 * helper once for each screen and joins the two endings into one call.
 */
#include "platform/ui/FadeTransitions.hpp"

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::platform {

namespace {

std::shared_ptr<DisplayObject> shared(DisplayObject* object) {
    return object == nullptr ? nullptr : std::dynamic_pointer_cast<DisplayObject>(object->sharedSelf());
}

// Fades `fading` from `from` to `to`; `above` is put above `other` first. Without something to fade the
// transition ends at once.
void fade(DisplayObject* fading, DisplayObject* other, double from, double to, double duration,
          const std::string& ease, std::function<void()> complete) {
    auto target = shared(fading);
    if (!target) {
        complete();
        return;
    }
    // Depth only matters between siblings. The swap is made just when the fading screen lies below
    // the other, since it would otherwise be hidden by it.
    if (other != nullptr && other->parent() == fading->parent() && fading->parent() != nullptr) {
        auto* parent = fading->parent();
        if (parent->getChildIndex(fading) < parent->getChildIndex(other)) parent->swapChildren(fading, other);
    }
    target->setAlpha(from);
    auto tween = std::make_shared<Tween>(target, duration, ease);
    tween->fadeTo(to);
    // The callback holds the screen weakly, so it does not itself keep it alive; complete() runs
    // even when the screen is gone.
    tween->setOnComplete([weak = std::weak_ptr<DisplayObject>(target), complete = std::move(complete)] {
        // The faded-out screen is disposed by its navigator; give a kept one its alpha back.
        if (auto screen = weak.lock()) screen->setAlpha(1.0);
        complete();
    });
    Juggler::main().add(tween);
}

}  // namespace

ScreenTransition FadeTransitions::createFadeInTransition(double duration, const std::string& ease) {
    return [duration, ease](DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete) {
        fade(newScreen, oldScreen, 0.0, 1.0, duration, ease, std::move(complete));
    };
}

ScreenTransition FadeTransitions::createFadeOutTransition(double duration, const std::string& ease) {
    return [duration, ease](DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete) {
        // With no old screen to fade out, the new one fades in instead of appearing at once.
        if (oldScreen == nullptr) {
            fade(newScreen, nullptr, 0.0, 1.0, duration, ease, std::move(complete));
            return;
        }
        fade(oldScreen, newScreen, 1.0, 0.0, duration, ease, std::move(complete));
    };
}

ScreenTransition FadeTransitions::createCrossfadeTransition(double duration, const std::string& ease) {
    return [duration, ease](DisplayObject* oldScreen, DisplayObject* newScreen, std::function<void()> complete) {
        // The count is shared because each fade gets its own copy of the callback. Both fades must
        // end before complete() runs: 2 becomes 1, then 0. Without an old screen the direct call
        // takes the first step, and the end of the fade-in takes the second.
        auto pending = std::make_shared<int>(2);
        auto one = [pending, complete = std::move(complete)] {
            if (--*pending == 0) complete();
        };
        fade(newScreen, nullptr, 0.0, 1.0, duration, ease, one);
        if (oldScreen != nullptr) {
            fade(oldScreen, nullptr, 1.0, 0.0, duration, ease, one);
        } else {
            one();
        }
    };
}

}  // namespace vesk::platform
