#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectorConfig.hpp"

namespace vesk::foundation {

// The one service registry of the process.
class Injector final {
public:
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // The registry, created on first call.
    static Injector& getInstance();

    // Keeps the configuration and initialises its services; lookups work from the first initInject on.
    void init(std::shared_ptr<IInjectorConfig> config);

    // The service under the id, or nothing before init and for unknown ids.
    std::shared_ptr<IInjectable> injectById(const std::string& id) const;

    // The service under the id as the class the caller expects, or nothing.
    template <class T>
    std::shared_ptr<T> injectById(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(injectById(id));
    }

    // The configuration given to init, or nothing before.
    const std::shared_ptr<IInjectorConfig>& config() const { return config_; }
    bool inited() const { return inited_; }

    // Forgets the configuration, as before the first init (tests).
    void reset();

private:
    Injector() = default;

    std::shared_ptr<IInjectorConfig> config_;
    bool inited_ = false;
};

}  // namespace vesk::foundation
