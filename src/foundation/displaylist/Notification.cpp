/*
 * Builds the bus in a function-local static, so even concurrent first calls share one signal.
 */
#include "foundation/displaylist/Notification.hpp"

namespace vesk::foundation {

const std::shared_ptr<platform::Signal>& Notification::mainNotification() {
    static const std::shared_ptr<platform::Signal> bus = std::make_shared<platform::Signal>();
    return bus;
}

}  // namespace vesk::foundation
