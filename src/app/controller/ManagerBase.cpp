/*
 * Creates or fetches both signals lazily, so a manager that uses neither holds none.
 */
#include "app/controller/ManagerBase.hpp"

#include "foundation/displaylist/Notification.hpp"

namespace vesk::app {

std::shared_ptr<platform::Signal> ManagerBase::dispatcher() {
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
    return dispatcher_;
}

std::shared_ptr<platform::Signal> ManagerBase::centralDispatcher() {
    if (!centralDispatcher_) centralDispatcher_ = foundation::Notification::mainNotification();
    return centralDispatcher_;
}

void ManagerBase::destroy() {
    // Listeners go first, since others may still hold this signal; a later `dispatcher()` call
    // creates a new one.
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
}

}  // namespace vesk::app
