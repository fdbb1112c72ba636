#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectable.hpp"

namespace vesk::foundation {

// A configuration: constructs and registers the app's services.
class IInjectorConfig {
public:
    virtual ~IInjectorConfig() = default;

    // Registers a service under an id; a second registration of an id is ignored.
    virtual void addInjectable(const std::string& id, std::shared_ptr<IInjectable> service) = 0;
    // The service registered under the id (exact comparison), or nothing.
    virtual std::shared_ptr<IInjectable> getInjectablebById(const std::string& id) const = 0;
    // Initialises every service registered when it begins, in registration order.
    virtual void init() = 0;
};

}  // namespace vesk::foundation
