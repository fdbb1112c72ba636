#pragma once

#include <memory>

#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// Holder of the central notification bus, over which objects that don't know each other exchange requests.
class Notification {
public:
    // The bus: created on first read, the same signal for the app's whole life, never cleared.
    static const std::shared_ptr<platform::Signal>& mainNotification();
};

}  // namespace vesk::foundation
