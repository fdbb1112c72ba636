/*
 * Filters the event's touches by phase, id and the object they are on. The object test is left to
 * Touch::isTouching, so a null target, or a touch whose target is gone, matches nothing.
 */
#include "platform/display/TouchEvent.hpp"

namespace vesk::platform {

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
    : Event(TOUCH, true), touches_(std::move(touches)) {}

// The pointers are borrowed from touches_, so they must not be kept beyond the life of the shared
// touches.
std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* target, const std::string& phase) const {
    std::vector<Touch*> out;
    for (const auto& t : touches_) {
        if ((phase.empty() || t->phase() == phase) && t->isTouching(target)) out.push_back(t.get());
    }
    return out;
}

Touch* TouchEvent::getTouch(const DisplayObject* target, const std::string& phase, int id) const {
    for (const auto& t : touches_) {
        if ((phase.empty() || t->phase() == phase) && (id < 0 || t->id() == id) && t->isTouching(target)) {
            return t.get();
        }
    }
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace vesk::platform
