#pragma once

#include <string>

namespace vesk::screens::game {

// The turn arrow as the presenters see it. Angles are in degrees, clockwise from straight up.
class IMovementIndicator {
public:
    virtual ~IMovementIndicator() = default;
    // Turns at once; raises nothing.
    virtual void rotateTo(double angle) = 0;
    // Turns in 0.5 s, then raises "MovementIndicatorEvent.READY".
    virtual void rotateToWithTween(double angle) = 0;
    // Turns in 0.5 s, then shows the text (which raises READY at its end).
    virtual void rotateAndChangeText(double angle, const std::string& textId, const std::string& nick) = 0;
    // Fades the text out, changes it and fades it in, then raises READY.
    virtual void showText(const std::string& textId, const std::string& nick) = 0;
    // Fades the text out, then empties it.
    virtual void hideText() = 0;
    // Empties the text at once.
    virtual void resetText() = 0;
};

}  // namespace vesk::screens::game
