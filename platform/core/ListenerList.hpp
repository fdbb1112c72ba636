#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ListenerKey.hpp"
#include "platform/core/Object.hpp"

namespace vesk::platform {

// An ordered set of listeners with the dispatch rules shared by signals and display events:
// - a listener is identified by its owner and key; adding it again replaces its function but keeps one entry;
// - a dispatch reaches the listeners registered when it began, in registration order, and skips those removed
//   since or whose owner has gone;
// - listeners may add, remove and clear listeners, or destroy the sender, while a dispatch runs.
template <class... Args>
class ListenerList {
public:
    using Function = std::function<void(Args...)>;

    // Adds a listener; `owner` may be null (the listener then lives until removed).
    // An owner held by a shared_ptr is watched: once it is gone its listeners are skipped and dropped.
    void add(const Object* owner, const ListenerKey& key, Function fn) {
        for (auto& entry : entries_) {
            if (entry->owner == owner && entry->key == key) {
                entry->fn = std::move(fn);
                return;
            }
        }
        auto entry = std::make_shared<Entry>();
        entry->owner = owner;
        entry->key = key;
        entry->fn = std::move(fn);
        if (owner != nullptr) {
            entry->weakOwner = owner->weakSelf();
            entry->watched = !isEmpty(entry->weakOwner);
        }
        entries_.push_back(std::move(entry));
    }

    // Removes the listener of that owner and key; nothing when there is none.
    void remove(const Object* owner, const ListenerKey& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->owner == owner && (*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    // Removes every listener of one owner.
    void removeOwner(const Object* owner) {
        std::erase_if(entries_, [owner](const auto& entry) {
            if (entry->owner != owner) return false;
            entry->removed = true;
            return true;
        });
    }

    void removeAll() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    bool has(const Object* owner, const ListenerKey& key) const {
        for (const auto& entry : entries_) {
            if (entry->owner == owner && entry->key == key && alive(*entry)) return true;
        }
        return false;
    }

    // Number of listeners whose owners are still there.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += alive(*entry) ? 1 : 0;
        return n;
    }

    bool empty() const { return size() == 0; }

    // Calls every listener registered now. Touches nothing of this list after the first call,
    // so a listener may destroy the list's holder.
    void dispatch(Args... args) const {
        std::erase_if(entries_, [](const auto& entry) { return !alive(*entry); });
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            std::shared_ptr<const Object> keepOwner;
            if (entry->watched) {
                keepOwner = entry->weakOwner.lock();
                if (!keepOwner) continue;
            }
            auto fn = entry->fn;  // the listener may replace or remove itself while it runs
            fn(args...);
        }
    }

private:
    struct Entry {
        const Object* owner = nullptr;
        std::weak_ptr<const Object> weakOwner;
        bool watched = false;
        bool removed = false;
        ListenerKey key;
        Function fn;
    };

    static bool isEmpty(const std::weak_ptr<const Object>& w) {
        std::weak_ptr<const Object> empty;
        return !w.owner_before(empty) && !empty.owner_before(w);
    }

    static bool alive(const Entry& entry) { return !entry.removed && !(entry.watched && entry.weakOwner.expired()); }

    mutable std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace vesk::platform
