/*
 * Tracks each pressed pointer as one Touch in active_ from began to ended, and a pointer that is
 * not pressed as a single hover record beside it. Every change updates the Touch first and then
 * goes through dispatch(), which tells the targets. A pressed touch is hit-tested once, when it
 * begins; a hover is hit-tested on each report. Finished touches leave a Tap behind, from which
 * the next touch may take its tap count.
 */
#include "platform/input/TouchProcessor.hpp"

#include <algorithm>

#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"

namespace vesk::platform {

TouchProcessor::TouchProcessor(std::shared_ptr<Stage> stage, Clock& clock) : stage_(std::move(stage)), clock_(clock) {}

std::shared_ptr<Touch> TouchProcessor::find(int id) const {
    for (const auto& t : active_) {
        if (t->id() == id) return t;
    }
    return nullptr;
}

DisplayObject* TouchProcessor::hitAt(double x, double y) const {
    if (!stage_) return nullptr;
    return stage_->hitTest(stage_->globalToLocal({x, y}), true);
}

void TouchProcessor::touchBegan(int id, double x, double y) {
    // A second press of an id that is already down counts as a move, so active_ holds an id at
    // most once.
    if (find(id)) {
        touchMoved(id, x, y);
        return;
    }
    // The pointer now touches; its hover record keeps the object it hovered, which hears that the pointer left
    // it when the pointer next hovers somewhere else.
    auto touch = std::make_shared<Touch>(id);
    touch->setLocation(x, y);
    touch->setLocation(x, y);
    touch->setPhase(TouchPhase::BEGAN);
    touch->setTimestamp(now());
    // Expired taps go first, so the search below only has to compare distances.
    std::erase_if(lastTaps_, [&](const Tap& t) { return touch->timestamp() - t.time > multitapTime_; });
    int count = 1;
    for (auto it = lastTaps_.begin(); it != lastTaps_.end(); ++it) {
        if (Point::distance({it->x, it->y}, {x, y}) <= multitapDistance_) {
            count = it->count + 1;
            // A matched tap is used up, so it cannot be continued twice. With the default limits,
            // a tap ended at 1.0 s and a press at 1.2 s 10 points away give count 2; ending that
            // one stores 2 for a third.
            lastTaps_.erase(it);
            break;
        }
    }
    touch->setTapCount(count);
    touch->setTarget(hitAt(x, y));
    active_.push_back(touch);
    dispatch({touch});
}

void TouchProcessor::touchMoved(int id, double x, double y) {
    auto touch = find(id);
    if (!touch) return;
    if (touch->globalX() == x && touch->globalY() == y) return;
    touch->setLocation(x, y);
    touch->setPhase(TouchPhase::MOVED);
    touch->setTimestamp(now());
    dispatch({touch});
}

void TouchProcessor::touchEnded(int id, double x, double y) {
    auto touch = find(id);
    if (!touch) return;
    touch->setLocation(x, y);
    touch->setPhase(TouchPhase::ENDED);
    touch->setTimestamp(now());
    // The tap is remembered where and when the finger lifted, not where it went down.
    lastTaps_.push_back({x, y, touch->timestamp(), touch->tapCount()});
    // The touch leaves active_ only after its listeners ran, so they still count it among the
    // active touches.
    dispatch({touch});
    std::erase(active_, touch);
}

void TouchProcessor::hover(int id, double x, double y) {
    if (find(id)) return;  // a pressed pointer moves, it does not hover
    if (!hover_ || hover_->id() != id) {
        hover_ = std::make_shared<Touch>(id);
        hover_->setLocation(x, y);
    }
    hover_->setLocation(x, y);
    hover_->setPhase(TouchPhase::HOVER);
    hover_->setTimestamp(now());
    DisplayObject* previous = hover_->target();
    DisplayObject* current = hitAt(x, y);
    // The target is switched before dispatching, so both the old and the new object see the new
    // one.
    hover_->setTarget(current);
    // The object the pointer left hears the touch with its new target, so it sees that it lost it.
    dispatch({hover_}, previous != current ? previous : nullptr);
}

void TouchProcessor::hoverEnded(int id) {
    if (!hover_ || hover_->id() != id) return;
    DisplayObject* previous = hover_->target();
    hover_->setTarget(nullptr);
    hover_->setTimestamp(now());
    // The touch has no target any more, so the previous one must be passed along or nobody would
    // hear this.
    dispatch({hover_}, previous);
    hover_.reset();
}

void TouchProcessor::cancelAll() {
    // touchEnded() erases from active_, so the loop walks a copy.
    auto touches = active_;
    for (const auto& t : touches) touchEnded(t->id(), t->globalX(), t->globalY());
}

void TouchProcessor::dispatch(const std::vector<std::shared_ptr<Touch>>& changed, DisplayObject* extraTarget) {
    std::vector<std::shared_ptr<Touch>> all;
    for (const auto& t : active_) {
        // Touches that did not change are reported as stationary next to the changed ones, but
        // their targets are not notified for them.
        if (std::find(changed.begin(), changed.end(), t) == changed.end()) t->setPhase(TouchPhase::STATIONARY);
        all.push_back(t);
    }
    for (const auto& t : changed) {
        // A hover record is not in active_ and joins the list here.
        if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
    }
    // These references keep the targets alive until the dispatch is over, even if a listener
    // removes one from the tree; raw holds the same objects without duplicates.
    std::vector<std::shared_ptr<Object>> targets;
    if (extraTarget != nullptr) targets.push_back(extraTarget->sharedSelf());
    std::vector<DisplayObject*> raw;
    if (extraTarget != nullptr) raw.push_back(extraTarget);
    for (const auto& t : changed) {
        DisplayObject* target = t->target();
        if (target != nullptr && std::find(raw.begin(), raw.end(), target) == raw.end()) {
            raw.push_back(target);
            targets.push_back(target->sharedSelf());
        }
    }
    // The list lives outside the loop and carries over from target to target, because two targets
    // can share ancestors.
    std::vector<const EventDispatcher*> reached;
    for (DisplayObject* target : raw) {
        TouchEvent event(all);
        target->dispatchEventOnce(event, reached);
    }
}

}  // namespace vesk::platform
