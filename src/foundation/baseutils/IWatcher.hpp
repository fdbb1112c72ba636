#pragma once

#include <memory>

#include "foundation/baseutils/IWatchable.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// Subscribes an owner to the updates of its members and re-sends them in the owner's name.
class IWatcher : public platform::Object {
public:
    ~IWatcher() override = default;

    // The object named as target of every re-sent update.
    virtual platform::Object* owner() const = 0;
    virtual void setOwner(platform::Object* owner) = 0;
    // The owner's signal, on which updates are re-sent.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    virtual void setDispatcher(const std::shared_ptr<platform::Signal>& signal) = 0;
    // Starts, tests and stops the forwarding of items' updates.
    virtual void addToWatchList(const std::shared_ptr<IWatchable>& item) = 0;
    virtual bool isWatched(const std::shared_ptr<IWatchable>& item) const = 0;
    virtual void removeFromWatchList(const std::shared_ptr<IWatchable>& item) = 0;
    virtual void removeAllFromWatchList() = 0;
    // Stops all forwarding and forgets owner and signal.
    virtual void destroy() = 0;
};

}  // namespace vesk::foundation
