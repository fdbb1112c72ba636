#pragma once

#include <string>
#include <vector>

#include "platform/core/Data.hpp"
#include "platform/core/ListenerList.hpp"
#include "platform/core/Object.hpp"

namespace vesk::platform {

// The observer object of the app: every dispatch carries (id, target, data).
// Dispatch rules are those of ListenerList; a listener is recognised by its owner and key.
class Signal : public Object {
public:
    using Listener = std::function<void(const std::string& id, Object* target, const Data& data)>;

    Signal() = default;

    // Adds a listener owned by `owner` under `key` (held once per owner and key).
    void add(const Object* owner, const ListenerKey& key, Listener fn) { listeners_.add(owner, key, std::move(fn)); }

    // Adds an owner-less listener under `key`.
    void add(const ListenerKey& key, Listener fn) { listeners_.add(nullptr, key, std::move(fn)); }

    // Adds a member function of `owner` as the listener; its key is the member itself.
    template <class T>
    void add(T* owner, void (T::*method)(const std::string&, Object*, const Data&)) {
        listeners_.add(owner, ListenerKey::ofMember(method),
                       [owner, method](const std::string& id, Object* target, const Data& data) {
                           (owner->*method)(id, target, data);
                       });
    }

    // Adds a member function of `owner` that hears `id` alone: a dispatch of any other id passes it by without a
    // call. Its key is the member and the id, so one member may hear several ids this way.
    template <class T>
    void addFor(const std::string& id, T* owner, void (T::*method)(const std::string&, Object*, const Data&)) {
        addForIds({id}, owner, method);
    }

    // The same for a few ids at once, held as one listener: a listener that tells a handful of ids apart among
    // many is called for those alone. Its key is the member and the ids.
    template <class T>
    void addForIds(std::vector<std::string> ids, T* owner,
                   void (T::*method)(const std::string&, Object*, const Data&)) {
        std::string key = ListenerKey::ofMember(method).bytes();
        for (const auto& id : ids) key += '\0' + id;
        listeners_.add(
            owner, ListenerKey(std::move(key)),
            [owner, method](const std::string& heard, Object* target, const Data& data) {
                (owner->*method)(heard, target, data);
            },
            std::move(ids));
    }

    // Removes the listener held under (owner, key), or under a key alone.
    void remove(const Object* owner, const ListenerKey& key) { listeners_.remove(owner, key); }
    void remove(const ListenerKey& key) { listeners_.remove(nullptr, key); }

    template <class T>
    void remove(T* owner, void (T::*method)(const std::string&, Object*, const Data&)) {
        listeners_.remove(owner, ListenerKey::ofMember(method));
    }

    // Removes every listener of one owner (what a `destroy()` usually wants).
    void removeOwner(const Object* owner) { listeners_.removeOwner(owner); }
    void removeAll() { listeners_.removeAll(); }

    // Whether a listener is held under (owner, key).
    bool has(const Object* owner, const ListenerKey& key) const { return listeners_.has(owner, key); }
    template <class T>
    bool has(T* owner, void (T::*method)(const std::string&, Object*, const Data&)) const {
        return listeners_.has(owner, ListenerKey::ofMember(method));
    }
    // The listeners held now.
    std::size_t numListeners() const { return listeners_.size(); }
    // Whether a dispatch of `id` may call a listener (false when none is held, or each held hears other ids).
    bool hears(const std::string& id) const { return listeners_.hears(id, nullptr, Data()); }
    // A flag kept up to date as listeners come and go: false when no listener held hears `id`, so that a dispatch
    // of it may be passed by (one whose owner has gone may keep it set for a while). A caller that asks on every
    // step holds the signal and reads the flag; it lives as long as the signal.
    const bool& watch(const std::string& id) { return listeners_.watch(id); }

    // Sends the id to every listener registered now. The target stays alive until it returns when it is owned by
    // a shared_ptr; a listener that destroys this signal ends the dispatch.
    // Inline, as the first look: many ids are raised that nobody hears.
    void dispatch(const std::string& id, Object* target = nullptr, const Data& data = {}) const {
        if (!listeners_.passesBy(id, target, data)) dispatchNow(id, target, data);
    }

private:
    void dispatchNow(const std::string& id, Object* target, const Data& data) const;

    ListenerList<const std::string&, Object*, const Data&> listeners_;
};

}  // namespace vesk::platform
