#pragma once

#include <memory>
#include <vector>

#include "foundation/baseutils/IWatcher.hpp"

namespace vesk::foundation {

// The watcher: records each watched item, forwards its "WatcherEvent.UPDATE" on the owner's signal with the
// owner as target and the data unchanged; removal stops the forwarding, and a destroyed watcher forwards nothing.
class Wacther : public IWatcher {
public:
    Wacther() = default;
    ~Wacther() override;

    platform::Object* owner() const override { return owner_; }
    void setOwner(platform::Object* owner) override { owner_ = owner; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_.lock(); }
    void setDispatcher(const std::shared_ptr<platform::Signal>& signal) override { dispatcher_ = signal; }
    // Records the item and subscribes to it; an item already watched is subscribed once.
    void addToWatchList(const std::shared_ptr<IWatchable>& item) override;
    bool isWatched(const std::shared_ptr<IWatchable>& item) const override;
    // Stops forwarding the item's updates.
    void removeFromWatchList(const std::shared_ptr<IWatchable>& item) override;
    void removeAllFromWatchList() override;
    // Forgets every item, the owner and the signal (the signal is the owner's and is not cleared).
    void destroy() override;

    std::size_t watchedCount() const { return items_.size(); }

private:
    struct Entry {
        const IWatchable* item;
        std::weak_ptr<platform::Signal> signal;
    };

    void forward(const std::string& id, const platform::Data& data);

    std::weak_ptr<platform::Signal> dispatcher_;
    platform::Object* owner_ = nullptr;
    std::vector<Entry> items_;
};

}  // namespace vesk::foundation
