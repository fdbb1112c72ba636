/*
 * Holds a touch's current and previous stage positions and converts them into an object's space on
 * request. The movement is the difference of the two converted points, so both go through the
 * space's transform as it stands at the time of the call.
 */
#include "platform/display/Touch.hpp"

namespace vesk::platform {

Point Touch::getLocation(const DisplayObject* space) const {
    const Point global{globalX_, globalY_};
    return space != nullptr ? space->globalToLocal(global) : global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    const Point global{previousX_, previousY_};
    return space != nullptr ? space->globalToLocal(global) : global;
}

Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    DisplayObject* t = target();
    return object != nullptr && t != nullptr && object->isAncestorOf(t);
}

// The old position is saved before it is overwritten: going from (10, 5) to (14, 5) gives a global
// movement of (4, 0).
void Touch::setLocation(double x, double y) {
    previousX_ = globalX_;
    previousY_ = globalY_;
    globalX_ = x;
    globalY_ = y;
}

void Touch::setTarget(DisplayObject* target) {
    // The raw pointer is what target() hands out; the weak one only tells whether the object still
    // lives.
    rawTarget_ = target;
    target_ = target != nullptr ? target->weakSelf() : std::weak_ptr<Object>{};
    // An object that is not shared-owned cannot be watched; it is taken to live as long as the touch.
    rawOnly_ = target != nullptr && target_.expired();
}

}  // namespace vesk::platform
