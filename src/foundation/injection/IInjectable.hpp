#pragma once

#include <memory>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// A shared service held by the registry under an id for the app's whole life.
class IInjectable : public platform::Object {
public:
    ~IInjectable() override = default;

    // Called once by the registry after every service exists; services look each other up here.
    virtual void initInject() = 0;
    // Releases the service's listeners and references; the service stays registered and usable.
    virtual void destroy() = 0;
    // The service's own signal, or nothing for services that have none.
    virtual std::shared_ptr<platform::Signal> dispatcher() = 0;
};

}  // namespace vesk::foundation
