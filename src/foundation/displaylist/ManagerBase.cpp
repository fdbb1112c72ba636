#include "foundation/displaylist/ManagerBase.hpp"

#include "foundation/displaylist/Notification.hpp"

namespace vesk::foundation {

ManagerBase::~ManagerBase() {
    // Owners not held by a shared_ptr are not skipped by the bus once gone: take them off by hand.
    if (centralDispatcher_) centralDispatcher_->removeOwner(this);
}

std::shared_ptr<platform::Signal> ManagerBase::dispatcher() const {
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
    return dispatcher_;
}

std::shared_ptr<platform::Signal> ManagerBase::centralDispatcher() const {
    if (!centralDispatcher_) centralDispatcher_ = Notification::mainNotification();
    return centralDispatcher_;
}

void ManagerBase::destroy() {
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
}

void ManagerBase::leaveCentralDispatcher() {
    if (centralDispatcher_) centralDispatcher_->removeOwner(this);
    centralDispatcher_.reset();
}

}  // namespace vesk::foundation
