#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/IInjectorConfig.hpp"
#include "foundation/injection/InjectableContainer.hpp"

namespace vesk::foundation {

// The base configuration: an ordered list of entries, which is also the order of initialisation.
class AbstractInjectConfig : public IInjectorConfig {
public:
    AbstractInjectConfig() = default;

    void addInjectable(const std::string& id, std::shared_ptr<IInjectable> service) override;
    std::shared_ptr<IInjectable> getInjectablebById(const std::string& id) const override;
    void init() override;

    // The entries in registration order.
    const std::vector<InjectableContainer>& beanList() const { return beanList_; }

private:
    std::vector<InjectableContainer> beanList_;
};

}  // namespace vesk::foundation
