#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// Base of the app-lifetime managers that serve the central bus: an own signal and the central bus, both taken on
// first use, and the leaving of the bus that every manager does when it is destroyed.
class ManagerBase : public platform::Object {
public:
    ManagerBase() = default;
    // Takes every listener of this manager off the bus it kept.
    ~ManagerBase() override;

    // The manager's own signal, created on first read.
    std::shared_ptr<platform::Signal> dispatcher() const;
    // The central bus, taken on first read and kept.
    std::shared_ptr<platform::Signal> centralDispatcher() const;
    // A name for the manager; nothing sets it.
    const std::string& id() const { return id_; }
    // Sets the name.
    void setId(const std::string& id) { id_ = id; }
    // Removes every listener of the own signal and drops it; subclasses also leave the bus.
    virtual void destroy();

protected:
    // Takes every listener of this manager off the kept bus and drops it; a later read takes the bus again.
    void leaveCentralDispatcher();

private:
    mutable std::shared_ptr<platform::Signal> dispatcher_;         // the own signal, once read
    mutable std::shared_ptr<platform::Signal> centralDispatcher_;  // the kept bus, once read
    std::string id_;                                               // the manager's name
};

}  // namespace vesk::foundation
