/*
 * Stores one listener list per event type and sends events through them. A dispatch first fixes
 * the path of objects, then runs each object's list in turn until the path ends or a listener
 * stops the event. Paths and lists are held by shared pointers during this, so listeners may
 * change the registrations or drop objects.
 */
#include "platform/display/EventDispatcher.hpp"

#include <algorithm>
#include <vector>

namespace vesk::platform {

void EventDispatcher::addEventListener(const std::string& type, const Object* owner, const ListenerKey& key,
                                       Listener fn) {
    // An empty function is ignored; calling it later would throw.
    if (!fn) return;
    auto& list = listeners_[type];
    if (!list) list = std::make_shared<TypeListeners>();
    // A listener stopped by stopImmediatePropagation of an earlier one in the same dispatch is skipped.
    list->add(owner, key, [fn = std::move(fn)](Event& e) {
        if (!e.stopsImmediatePropagation()) fn(e);
    });
}

void EventDispatcher::removeEventListener(const std::string& type, const Object* owner, const ListenerKey& key) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second->remove(owner, key);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        // A running dispatch may share a list, so each one is emptied as well as dropped from the
        // map.
        for (auto& [name, list] : listeners_) list->removeAll();
        listeners_.clear();
        return;
    }
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    it->second->removeAll();
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersOf(const Object* owner) {
    for (auto& [name, list] : listeners_) list->removeOwner(owner);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    // Removing single listeners leaves an empty list in the map, so finding the type is not
    // enough.
    return it != listeners_.end() && !it->second->empty();
}

bool EventDispatcher::hasEventListener(const std::string& type, const Object* owner, const ListenerKey& key) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && it->second->has(owner, key);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    auto list = it->second;  // the list outlives the dispatch even if the listeners are cleared meanwhile
    event.currentTarget_ = this;
    list->dispatch(event);
}

std::vector<EventDispatcher*> EventDispatcher::propagationPath(const Event& event,
                                                             std::vector<std::shared_ptr<Object>>& keep) {
    // The path is fixed when the dispatch begins; each object on it is kept alive until the end.
    std::vector<EventDispatcher*> path{this};
    keep.push_back(sharedSelf());
    if (event.bubbles()) {
        for (EventDispatcher* p = bubbleParent(); p != nullptr; p = p->bubbleParent()) {
            path.push_back(p);
            keep.push_back(p->sharedSelf());
        }
    }
    return path;
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (event.target_ == nullptr) event.target_ = this;
    std::vector<std::shared_ptr<Object>> keep;
    const auto path = propagationPath(event, keep);
    for (EventDispatcher* node : path) {
        node->invokeListeners(event);
        // Tested after the object's listeners have run, so stopPropagation lets them finish; an
        // immediate stop sets this flag too and therefore also ends the path.
        if (event.stopsPropagation()) break;
    }
}

void EventDispatcher::dispatchEventOnce(Event& event, std::vector<const EventDispatcher*>& reached) {
    // The target and stop flags are reset so that one event object can be sent on several targets
    // in turn, without a stop on one path silencing the next.
    event.target_ = this;
    event.stopsPropagation_ = false;
    event.stopsImmediatePropagation_ = false;
    std::vector<std::shared_ptr<Object>> keep;
    const auto path = propagationPath(event, keep);
    for (EventDispatcher* node : path) {
        // If A and B share the parent P, sending on A reaches A and P, and sending on B then
        // reaches only B.
        if (std::find(reached.begin(), reached.end(), node) != reached.end()) continue;
        reached.push_back(node);
        node->invokeListeners(event);
        if (event.stopsPropagation()) break;
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, const std::any& data) {
    Event event(type, bubbles, data);
    dispatchEvent(event);
}

}  // namespace vesk::platform
