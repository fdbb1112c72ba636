#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerKey.hpp"
#include "platform/core/ListenerList.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Event.hpp"

namespace vesk::platform {

// Sends display events to the listeners registered for their type, with the rules of ListenerList:
// a listener is identified by (owner, key) and held once; a dispatch reaches the listeners registered when it
// reached this object; listeners may add, remove or dispose anything while it runs.
// Bubbling events then go on to bubbleParent(), up to the root, unless a listener stops them.
class EventDispatcher : public Object {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    ~EventDispatcher() override = default;

    // Adds a listener for `type` owned by `owner` under `key`. An owner held by a shared_ptr is watched weakly.
    void addEventListener(const std::string& type, const Object* owner, const ListenerKey& key, Listener fn);
    // Adds an owner-less listener under `key`.
    void addEventListener(const std::string& type, const ListenerKey& key, Listener fn) {
        addEventListener(type, nullptr, key, std::move(fn));
    }
    // Adds a member function of `owner` as the listener; its key is the member itself.
    template <class T>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(Event&)) {
        addEventListener(type, owner, ListenerKey::ofMember(method), [owner, method](Event& e) { (owner->*method)(e); });
    }

    // Removes the listener of a type held under (owner, key), or under a key alone.
    void removeEventListener(const std::string& type, const Object* owner, const ListenerKey& key);
    void removeEventListener(const std::string& type, const ListenerKey& key) { removeEventListener(type, nullptr, key); }
    template <class T>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(Event&)) {
        removeEventListener(type, owner, ListenerKey::ofMember(method));
    }
    // Removes every listener of one type, or of every type when `type` is empty.
    void removeEventListeners(const std::string& type = "");
    // Removes every listener of one owner, of every type.
    void removeEventListenersOf(const Object* owner);

    // True when some listener is registered for the type.
    bool hasEventListener(const std::string& type) const;
    bool hasEventListener(const std::string& type, const Object* owner, const ListenerKey& key) const;
    template <class T>
    bool hasEventListener(const std::string& type, T* owner, void (T::*method)(Event&)) const {
        return hasEventListener(type, owner, ListenerKey::ofMember(method));
    }

    // Dispatches the event on this object (its target, unless it has one already) and, when it bubbles,
    // on each parent in turn. Every object of the path stays alive until the dispatch returns.
    void dispatchEvent(Event& event);
    // Dispatches like dispatchEvent but skips the objects in `reached` and adds those it reaches, so that events
    // sent on several targets whose paths meet reach each object once.
    void dispatchEventOnce(Event& event, std::vector<const EventDispatcher*>& reached);
    // Dispatches a new event of the type with one data value.
    void dispatchEventWith(const std::string& type, bool bubbles = false, const std::any& data = {});

protected:
    // The next object of a bubbling event's path; none for a plain dispatcher.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Runs this object's own listeners of the event's type.
    void invokeListeners(Event& event);

private:
    // The objects an event reaches from here: this one, then its bubbling parents; `keep` holds them alive.
    std::vector<EventDispatcher*> propagationPath(const Event& event, std::vector<std::shared_ptr<Object>>& keep);

    // The listeners of one event type.
    using TypeListeners = ListenerList<Event&>;
    // The listeners by event type.
    std::map<std::string, std::shared_ptr<TypeListeners>> listeners_;
};

}  // namespace vesk::platform
