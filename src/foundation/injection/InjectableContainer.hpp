#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/injection/IInjectable.hpp"

namespace vesk::foundation {

// One registry entry: a service under its id.
class InjectableContainer {
public:
    InjectableContainer(std::string id, std::shared_ptr<IInjectable> bean) : id_(std::move(id)), bean_(std::move(bean)) {}

    // The registry id.
    const std::string& id() const { return id_; }
    // The service, possibly absent.
    const std::shared_ptr<IInjectable>& bean() const { return bean_; }

private:
    std::string id_;
    std::shared_ptr<IInjectable> bean_;
};

}  // namespace vesk::foundation
