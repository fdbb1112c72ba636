/*
 * Gives a record one signal for its own updates and for those of the records it watches. After
 * destroy, watching and sending do nothing and dispatcher() is null.
 */
#include "foundation/baseutils/BindableVO.hpp"

#include "foundation/baseutils/WatcherEvent.hpp"

namespace vesk::foundation {

BindableVO::BindableVO(std::string id)
    : AbstractVO(std::move(id)), dispatcher_(std::make_shared<platform::Signal>()), watcher_(std::make_shared<Wacther>()) {
    // Sharing the signal lets forwarded updates reach the record's own listeners.
    watcher_->setDispatcher(dispatcher_);
    watcher_->setOwner(this);
}

void BindableVO::destroy() {
    if (dispatcher_) {
        dispatcher_->removeAll();
        dispatcher_.reset();
    }
    if (watcher_) {
        watcher_->destroy();
        watcher_.reset();
    }
}

void BindableVO::addToWatchList(const std::shared_ptr<IWatchable>& item) {
    if (watcher_) watcher_->addToWatchList(item);
}

void BindableVO::removeFromWatchList(const std::shared_ptr<IWatchable>& item) {
    if (watcher_) watcher_->removeFromWatchList(item);
}

void BindableVO::sendUpdate(const platform::Data& data) {
    // The local copy keeps the signal alive if a listener destroys the record during the dispatch.
    if (auto signal = dispatcher_) signal->dispatch(WatcherEvent::UPDATE, this, data);
}

}  // namespace vesk::foundation
