#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.hpp"
#include "platform/display/Touch.hpp"
#include "platform/display/TouchPhase.hpp"

namespace vesk::platform {

// The bubbling event that delivers touches: raised on the target of each touch that changed, carrying every
// current touch (the unchanged ones as stationary).
class TouchEvent : public Event {
public:
    // The event's type.
    static inline const std::string TOUCH = "touch";

    // An event carrying every current touch.
    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches);

    // Every current touch (the unchanged ones stationary).
    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
    // The touches on `target` or below it, of a phase (any phase when empty).
    std::vector<Touch*> getTouches(const DisplayObject* target, const std::string& phase = "") const;
    // The first such touch (of the id, when not negative), or null.
    Touch* getTouch(const DisplayObject* target, const std::string& phase = "", int id = -1) const;
    // True when some touch of the event is on `target` or below it.
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<std::shared_ptr<Touch>> touches_;
};

}  // namespace vesk::platform
