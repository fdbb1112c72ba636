/*
 * Registers itself with a clock for its whole lifetime and steps its tweens whenever the clock
 * advances it, dropping those that complete.
 */
#include "platform/display/Juggler.hpp"

#include <algorithm>

namespace vesk::platform {

Juggler::Juggler(Clock& clock) : clock_(clock) { clock_.addAnimator(this); }

Juggler::~Juggler() { clock_.removeAnimator(this); }

Juggler& Juggler::main() {
    static Juggler juggler(Clock::main());
    return juggler;
}

void Juggler::add(std::shared_ptr<Tween> tween) {
    // A tween held twice would advance twice in each step, so duplicates are ignored.
    if (!tween || contains(tween.get())) return;
    tweens_.push_back(std::move(tween));
}

void Juggler::remove(const Tween* tween) {
    std::erase_if(tweens_, [tween](const auto& t) { return t.get() == tween; });
}

void Juggler::removeTweens(const TweenTarget* target) {
    std::erase_if(tweens_, [target](const auto& t) { return t->target() == target; });
}

bool Juggler::containsTweens(const TweenTarget* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) { return t->target() == target; });
}

bool Juggler::contains(const Tween* tween) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [tween](const auto& t) { return t.get() == tween; });
}

void Juggler::purge() { tweens_.clear(); }

void Juggler::advanceTime(double seconds) {
    // Completion callbacks may add, remove or purge tweens: walk a snapshot and skip what left meanwhile.
    auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // A tween removed by an earlier callback in this step must not advance; one added during
        // the step waits for the next.
        if (!contains(tween.get())) continue;
        tween->advanceTime(seconds);
        if (tween->isComplete()) remove(tween.get());
    }
}

std::optional<double> Juggler::nextEventIn() const {
    std::optional<double> next;
    for (const auto& t : tweens_) {
        const double in = t->remaining();
        // The soonest end wins: 0.5 and 0.2 remaining give 0.2, and no tweens give no value.
        if (!next || in < *next) next = in;
    }
    return next;
}

}  // namespace vesk::platform
