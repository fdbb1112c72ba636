#pragma once

#include <memory>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::platform {

// The shared animation clock: holds running tweens and steps them as the app clock advances.
class Juggler : public IAnimator {
public:
    // A juggler stepping its tweens on a clock.
    explicit Juggler(Clock& clock = Clock::main());
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The app's animation clock.
    static Juggler& main();

    void add(std::shared_ptr<Tween> tween);
    // Drops one tween before it ends; its completion callback is not called.
    void remove(const Tween* tween);
    // Drops every tween of one target.
    void removeTweens(const TweenTarget* target);
    bool containsTweens(const TweenTarget* target) const;
    bool contains(const Tween* tween) const;
    // Drops every tween.
    void purge();
    std::size_t size() const { return tweens_.size(); }

    void advanceTime(double seconds) override;
    std::optional<double> nextEventIn() const override;
    bool animating() const override { return !tweens_.empty(); }

private:
    Clock& clock_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace vesk::platform
