#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// A unit of work that may take time and reports its start, end and failure on its own signal.
class ICommand : public platform::Object {
public:
    ~ICommand() override = default;

    // The command's name, chosen by its creator.
    virtual const std::string& commandId() const = 0;
    virtual void setCommandId(const std::string& id) = 0;
    // The command's signal; nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // When set, the command destroys itself once it has reported its end or its failure.
    virtual bool autoDestroy() const = 0;
    virtual void setAutoDestroy(bool value) = 0;
    // Starts the work unless it is running already.
    virtual void start() = 0;
    // Halts the work silently.
    virtual void stop() = 0;
    // Stores a property in the command's bag; gives the command for chaining.
    virtual ICommand& addProperty(const std::string& id, std::any value) = 0;
    // Stops the command and makes it inert; harmless when called again.
    virtual void destroy() = 0;
};

}  // namespace vesk::foundation
