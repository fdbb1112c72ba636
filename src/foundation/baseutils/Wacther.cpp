#include "foundation/baseutils/Wacther.hpp"

#include <algorithm>

#include "foundation/baseutils/WatcherEvent.hpp"

namespace vesk::foundation {

Wacther::~Wacther() { removeAllFromWatchList(); }

void Wacther::addToWatchList(const std::shared_ptr<IWatchable>& item) {
    if (!item || isWatched(item)) return;
    auto signal = item->dispatcher();
    if (!signal) return;
    signal->add(this, "watcher", [this](const std::string& id, platform::Object*, const platform::Data& data) {
        forward(id, data);
    });
    items_.push_back({item.get(), signal});
}

bool Wacther::isWatched(const std::shared_ptr<IWatchable>& item) const {
    return item && std::any_of(items_.begin(), items_.end(), [&item](const Entry& e) { return e.item == item.get(); });
}

void Wacther::removeFromWatchList(const std::shared_ptr<IWatchable>& item) {
    if (!item) return;
    auto it = std::find_if(items_.begin(), items_.end(), [&item](const Entry& e) { return e.item == item.get(); });
    if (it == items_.end()) return;
    if (auto signal = it->signal.lock()) signal->remove(this, "watcher");
    items_.erase(it);
}

void Wacther::removeAllFromWatchList() {
    // Items whose signals are gone (destroyed records) are not touched.
    for (auto& entry : items_) {
        if (auto signal = entry.signal.lock()) signal->remove(this, "watcher");
    }
    items_.clear();
}

void Wacther::destroy() {
    removeAllFromWatchList();
    owner_ = nullptr;
    dispatcher_.reset();
}

void Wacther::forward(const std::string& id, const platform::Data& data) {
    if (id != WatcherEvent::UPDATE || owner_ == nullptr) return;
    if (auto signal = dispatcher_.lock()) signal->dispatch(WatcherEvent::UPDATE, owner_, data);
}

}  // namespace vesk::foundation
