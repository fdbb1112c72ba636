#pragma once

#include <memory>

#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// Something whose signal carries "WatcherEvent.UPDATE".
class IWatchable {
public:
    virtual ~IWatchable() = default;
    // The signal; nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // Drops the signal and what the object holds.
    virtual void destroy() = 0;
};

}  // namespace vesk::foundation
