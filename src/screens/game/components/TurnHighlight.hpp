#pragma once

#include <memory>

#include "foundation/baseutils/CountDown.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::screens::game {

// The ring that pulses behind a seat's symbol while it is that seat's turn: it grows from nothing to the
// stored width in 2.5 s, fading out over its last 1.5 s, then rests 750 ms before the next pulse.
// Its size must be set before it is added: the ring is drawn from the stored width.
class TurnHighlight : public foundation::ExtendedSprite {
public:
    static constexpr double GROW_TIME = 2.5;
    static constexpr double FADE_TIME = 1.5;
    static constexpr double FADE_DELAY = 1.0;
    static constexpr int PAUSE_TICK_MS = 250;
    static constexpr int PAUSE_COUNT = 1;

    TurnHighlight();

    // Active; starts a pulse at once, cutting short a running one.
    void showHightlight();
    // Not active; the pause stops and the ring vanishes (scale 0, alpha 1).
    void hideHighlight();
    bool active() const { return active_; }
    // The drawn ring, once built.
    const std::shared_ptr<platform::Image>& ring() const { return ring_; }

    // Stops the pulses and releases the drawn ring.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void pulse();
    void resetRing();
    void stopTweens();

    std::shared_ptr<platform::Image> ring_;
    std::shared_ptr<foundation::CountDown> pause_;
    std::shared_ptr<platform::Tween> grow_;
    std::shared_ptr<platform::Tween> fade_;
    bool active_ = false;
};

}  // namespace vesk::screens::game
