#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::app {

// Base of the app-lifetime managers: an own signal and the central bus, both taken on first use.
class ManagerBase : public platform::Object {
public:
    ManagerBase() = default;

    // The manager's own signal, created on first read.
    std::shared_ptr<platform::Signal> dispatcher();
    // The central bus, taken on first read and kept.
    std::shared_ptr<platform::Signal> centralDispatcher();
    // A name for the manager; nothing sets it.
    const std::string& id() const { return id_; }
    // Sets the name.
    void setId(const std::string& id) { id_ = id; }
    // Removes every listener of the own signal and drops it; subclasses also leave the bus.
    virtual void destroy();

protected:
    // The kept bus, or nothing (subclasses drop it in their destroy).
    std::shared_ptr<platform::Signal> centralDispatcher_;

private:
    std::shared_ptr<platform::Signal> dispatcher_;
    std::string id_;
};

}  // namespace vesk::app
