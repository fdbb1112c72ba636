#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/AbstractInjectConfig.hpp"

namespace vesk::app {

// The app's one registry configuration: creates the 29 services and registers each under its id, in a fixed
// order that is also the order of initialisation.
//
// The rows of the shell and of the game engine are built here. The rows of the menus, the game screen and the
// tutorial are registered by the code that builds those services: it installs a factory for its row with
// `provide` before the configuration is constructed (the screens live in a layer above the shell, so the shell
// cannot name their classes). A row without a service is left out of the registry and listed by `missingIds`.
class VeskConfig : public foundation::AbstractInjectConfig {
public:
    // Makes one service.
    using Factory = std::function<std::shared_ptr<foundation::IInjectable>()>;

    // Creates and registers every row that has a service, in the order of `registryIds`; looks nothing up.
    VeskConfig();

    // The 29 registry ids in registration order.
    static const std::vector<std::string>& registryIds();
    // Installs the factory of a row that the shell does not build itself; false for an id that is no row.
    // A later call for the same id replaces the factory.
    static bool provide(const std::string& id, Factory factory);
    // Forgets every installed factory (tests).
    static void clearProvided();

    // The rows that had no service when this configuration was built, in table order.
    const std::vector<std::string>& missingIds() const { return missing_; }

private:
    static std::map<std::string, Factory>& provided();

    std::vector<std::string> missing_;
};

}  // namespace vesk::app
