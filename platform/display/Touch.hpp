#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/geom/Point.hpp"

namespace vesk::platform {

// One finger (or the mouse): where it is and was in stage points, its phase, how many taps in a row it makes,
// and its target, the object it began on, which receives every phase of it wherever the finger goes.
class Touch {
public:
    // A touch of a finger (or the mouse) with the processor's id for it.
    explicit Touch(int id) : id_(id) {}

    // The id, the phase (TouchPhase), and where the finger is and was in stage points.
    int id() const { return id_; }
    const std::string& phase() const { return phase_; }
    double globalX() const { return globalX_; }
    double globalY() const { return globalY_; }
    double previousGlobalX() const { return previousX_; }
    double previousGlobalY() const { return previousY_; }
    // 1 for a single tap, 2 for the second of a double tap, ...
    int tapCount() const { return tapCount_; }
    // Seconds on the app clock when the touch last changed.
    double timestamp() const { return timestamp_; }
    // The object the touch began on (for a hover, the object under the pointer), or null once it is gone.
    DisplayObject* target() const { return target_.expired() && !rawOnly_ ? nullptr : rawTarget_; }

    // The position in the space of `space` (global when null).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // The movement since the last change, in the space of `space`.
    Point getMovement(const DisplayObject* space) const;
    // True when `object` is the target or one of its ancestors.
    bool isTouching(const DisplayObject* object) const;

    // Set by the touch processor.
    void setPhase(const std::string& phase) { phase_ = phase; }
    void setLocation(double x, double y);
    void setTapCount(int n) { tapCount_ = n; }
    void setTimestamp(double t) { timestamp_ = t; }
    void setTarget(DisplayObject* target);

private:
    int id_;
    std::string phase_ = "began";
    double globalX_ = 0.0;
    double globalY_ = 0.0;
    double previousX_ = 0.0;
    double previousY_ = 0.0;
    int tapCount_ = 0;
    double timestamp_ = 0.0;
    DisplayObject* rawTarget_ = nullptr;
    std::weak_ptr<Object> target_;
    bool rawOnly_ = false;
};

}  // namespace vesk::platform
