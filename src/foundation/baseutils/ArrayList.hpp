#pragma once

#include <any>
#include <memory>
#include <vector>

#include "foundation/baseutils/ArrayListIterrator.hpp"
#include "foundation/baseutils/IArrayList.hpp"
#include "foundation/baseutils/IWatchable.hpp"
#include "foundation/baseutils/ListItemTraits.hpp"
#include "foundation/baseutils/Wacther.hpp"
#include "foundation/baseutils/WatcherEvent.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// An ordered list that reports every change as "WatcherEvent.UPDATE" with the changed index (int; no data when
// emptied), after the change, and passes on the updates of its watchable items with itself as target.
// Items of type T: records as std::shared_ptr<Record>, or std::any for untyped items.
template <class T = std::any>
class ArrayList : public platform::Object, public IWatchable, public IArrayList<T> {
public:
    using Traits = ListItemTraits<T>;

    ArrayList() : dispatcher_(std::make_shared<platform::Signal>()), watcher_(std::make_shared<Wacther>()) {
        watcher_->setDispatcher(dispatcher_);
        watcher_->setOwner(this);
    }
    ~ArrayList() override {
        if (watcher_) watcher_->destroy();
    }

    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

    // Appends any item; gives the new length.
    unsigned int addItem(const T& item) override {
        watch(item);
        source_.push_back(item);
        changed(static_cast<int>(source_.size()) - 1);
        return length();
    }

    // Takes out the first equal item; gives the new length.
    unsigned int removeItem(const T& item) override {
        const int index = getItemIndex(item);
        if (index < 0) return length();
        unwatch(source_[static_cast<std::size_t>(index)]);
        source_.erase(source_.begin() + index);
        changed(index);
        return length();
    }

    // Inserts before the item at the position (appends at or past the end); refuses nothing, false, 0, NaN and "".
    unsigned int addItemAt(const T& item, unsigned int position) override {
        if (Traits::refused(item)) return length();
        watch(item);
        int index;
        if (position >= source_.size()) {
            source_.push_back(item);
            index = static_cast<int>(source_.size()) - 1;
        } else {
            source_.insert(source_.begin() + position, item);
            index = static_cast<int>(position);
        }
        changed(index);
        return length();
    }

    // Takes out and gives the item at the position, or nothing.
    T removeItemAt(unsigned int position) override {
        if (position >= source_.size()) return Traits::none();
        T item = source_[position];
        unwatch(item);
        source_.erase(source_.begin() + position);
        changed(static_cast<int>(position));
        return item;
    }

    T getItemAt(unsigned int position) const override {
        return position < source_.size() ? source_[position] : Traits::none();
    }

    int getItemIndex(const T& item) const override {
        for (std::size_t i = 0; i < source_.size(); ++i) {
            if (Traits::equals(source_[i], item)) return static_cast<int>(i);
        }
        return -1;
    }

    bool contains(const T& item) const override { return getItemIndex(item) >= 0; }

    // Replaces the item at the position.
    void setItemAt(const T& item, unsigned int position) override {
        if (position >= source_.size()) return;
        unwatch(source_[position]);
        watch(item);
        source_[position] = item;
        changed(static_cast<int>(position));
    }

    // Takes every item out and reports once without data.
    void removeAllItems() override {
        source_.clear();
        if (watcher_) watcher_->removeAllFromWatchList();
        if (auto signal = dispatcher_) signal->dispatch(WatcherEvent::UPDATE, this);
    }

    unsigned int length() const override { return static_cast<unsigned int>(source_.size()); }

    std::shared_ptr<IIterator<T>> iterrator() override {
        auto self = std::dynamic_pointer_cast<IArrayList<T>>(sharedSelf());
        return std::make_shared<ArrayListIterrator<T>>(self);
    }

    // Drops the signal with its listeners, the items (not destroyed) and the watcher.
    void destroy() override {
        if (dispatcher_) {
            dispatcher_->removeAll();
            dispatcher_.reset();
        }
        source_.clear();
        if (watcher_) {
            watcher_->destroy();
            watcher_.reset();
        }
    }

    // The items in order.
    const std::vector<T>& items() const { return source_; }

private:
    void watch(const T& item) {
        if (!watcher_) return;
        if (auto w = Traits::watchable(item)) watcher_->addToWatchList(w);
    }
    void unwatch(const T& item) {
        if (!watcher_) return;
        if (auto w = Traits::watchable(item)) {
            // An item held twice keeps forwarding until its last copy leaves.
            int copies = 0;
            for (const auto& other : source_) copies += Traits::watchable(other) == w ? 1 : 0;
            if (copies <= 1) watcher_->removeFromWatchList(w);
        }
    }
    void changed(int index) {
        if (auto signal = dispatcher_) signal->dispatch(WatcherEvent::UPDATE, this, index);
    }

    std::shared_ptr<platform::Signal> dispatcher_;
    std::vector<T> source_;
    std::shared_ptr<Wacther> watcher_;
};

}  // namespace vesk::foundation
