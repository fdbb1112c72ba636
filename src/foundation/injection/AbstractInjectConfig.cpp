#include "foundation/injection/AbstractInjectConfig.hpp"

#include <algorithm>

namespace vesk::foundation {

void AbstractInjectConfig::addInjectable(const std::string& id, std::shared_ptr<IInjectable> service) {
    const bool known = std::any_of(beanList_.begin(), beanList_.end(), [&id](const auto& e) { return e.id() == id; });
    if (known) return;  // the first service registered under an id is the one kept
    beanList_.emplace_back(id, std::move(service));
}

std::shared_ptr<IInjectable> AbstractInjectConfig::getInjectablebById(const std::string& id) const {
    for (const auto& entry : beanList_) {
        if (entry.id() == id) return entry.bean();
    }
    return nullptr;
}

void AbstractInjectConfig::init() {
    // Entries added while this runs are not initialised by it; index access survives the vector growing.
    const std::size_t count = beanList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto bean = beanList_[i].bean();
        if (bean) bean->initInject();
    }
}

}  // namespace vesk::foundation
