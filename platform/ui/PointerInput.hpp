#pragma once

#include <optional>

#include "platform/geom/Point.hpp"

namespace vesk::platform {

class DisplayObject;
class Event;

// One step of a pointer as a control sees it: a touch (or the mouse button) going down, moving, going up,
// or the mouse hovering over the control or leaving it.
struct PointerSample {
    // What happened; CANCELLED: a scroller took over the touch (it began a drag), so it must not trigger.
    enum class Phase { BEGAN, MOVED, ENDED, HOVER, HOVER_OUT, CANCELLED };
    Phase phase = Phase::BEGAN;
    // The touch's id (0 for the mouse).
    int id = 0;
    // Where, in stage coordinates.
    Point global;
    // Taps in a row at the same place (1 for a single tap).
    int tapCount = 1;
};

// Reads the display tree's touch events for the controls.
class PointerInput {
public:
    // The event type that the controls listen to.
    static const char* eventType();
    // The sample of a touch event that concerns `self` (its subtree), or nothing. A control that has taken
    // the touch with id `trackedId` (>= 0) gets only that touch.
    static std::optional<PointerSample> read(Event& event, DisplayObject* self, int trackedId = -1);

    // Takes a touch for one object (a scroller that starts to drag): every other object that tracks it
    // reads CANCELLED from then on. The claim ends when the touch ends or a new touch of the id begins.
    static void claim(int touchId, const DisplayObject* claimant);
    // The object that holds the touch, or null.
    static const DisplayObject* claimant(int touchId);
    static void release(int touchId);
};

}  // namespace vesk::platform
