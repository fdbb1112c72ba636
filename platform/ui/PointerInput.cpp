/*
 * Reduces a touch event to the one step a control needs and keeps a shared table of which object
 * holds which touch. A control passes the id it tracks, or a negative one while it tracks none. A
 * claim entered through claim() comes out of read() as CANCELLED for other objects tracking that
 * id.
 */
#include "platform/ui/PointerInput.hpp"

#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"

#include <map>

namespace vesk::platform {

namespace {
// Touch id -> the object that took it (compared only, never dereferenced).
std::map<int, const DisplayObject*>& claims() {
    static std::map<int, const DisplayObject*> map;
    return map;
}
}  // namespace

void PointerInput::claim(int touchId, const DisplayObject* claimant) { claims()[touchId] = claimant; }

const DisplayObject* PointerInput::claimant(int touchId) {
    auto it = claims().find(touchId);
    return it == claims().end() ? nullptr : it->second;
}

void PointerInput::release(int touchId) { claims().erase(touchId); }

const char* PointerInput::eventType() { return TouchEvent::TOUCH.c_str(); }

std::optional<PointerSample> PointerInput::read(Event& event, DisplayObject* self, int trackedId) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (touchEvent == nullptr || self == nullptr) return std::nullopt;
    Touch* touch = nullptr;
    if (trackedId >= 0) {
        touch = touchEvent->getTouch(self, "", trackedId);
        if (touch == nullptr) return std::nullopt;
    } else {
        // Without a tracked touch, a press wins over a hover; moves and releases are not looked
        // for.
        touch = touchEvent->getTouch(self, TouchPhase::BEGAN);
        if (touch == nullptr) touch = touchEvent->getTouch(self, TouchPhase::HOVER);
        if (touch == nullptr) {
            // A pointer that hovered here moved on: the event reaches the old target without a touch on it.
            if (!touchEvent->interactsWith(self)) return PointerSample{PointerSample::Phase::HOVER_OUT, 0, {}, 0};
            return std::nullopt;
        }
    }
    PointerSample sample;
    sample.id = touch->id();
    // Touch ids can come round again, so a claim left from an earlier touch is dropped before the
    // holder is looked up; otherwise it could cancel the new one.
    if (touch->phase() == TouchPhase::BEGAN) release(touch->id());
    const DisplayObject* holder = claimant(touch->id());
    // If a scroller claims touch 3, a button tracking 3 gets CANCELLED, while the scroller still
    // gets its own moves because it is the holder. Callers that track nothing are never cancelled.
    if (trackedId >= 0 && holder != nullptr && holder != self) {
        sample.phase = PointerSample::Phase::CANCELLED;
        sample.global = {touch->globalX(), touch->globalY()};
        return sample;
    }
    sample.global = {touch->globalX(), touch->globalY()};
    sample.tapCount = touch->tapCount();
    const std::string& phase = touch->phase();
    if (phase == TouchPhase::BEGAN) {
        sample.phase = PointerSample::Phase::BEGAN;
    } else if (phase == TouchPhase::MOVED) {
        sample.phase = PointerSample::Phase::MOVED;
    } else if (phase == TouchPhase::ENDED) {
        sample.phase = PointerSample::Phase::ENDED;
    } else if (phase == TouchPhase::HOVER) {
        sample.phase = PointerSample::Phase::HOVER;
    } else {
        return std::nullopt;  // stationary: nothing changed for this control
    }
    return sample;
}

}  // namespace vesk::platform
