/*
 * Creates the signal on demand and empties it before dropping it, so handles kept elsewhere no
 * longer reach old listeners.
 */
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::foundation {

void AbstractInjectable::destroy() {
    if (!dispatcher_) return;
    dispatcher_->removeAll();
    dispatcher_.reset();
}

std::shared_ptr<platform::Signal> AbstractInjectable::dispatcher() {
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
    return dispatcher_;
}

}  // namespace vesk::foundation
