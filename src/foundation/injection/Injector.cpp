#include "foundation/injection/Injector.hpp"

namespace vesk::foundation {

Injector& Injector::getInstance() {
    static Injector instance;
    return instance;
}

void Injector::init(std::shared_ptr<IInjectorConfig> config) {
    // Marked first, so that every initInject can already look up any registered service.
    inited_ = true;
    config_ = std::move(config);
    if (config_) {
        auto keep = config_;
        keep->init();
    }
}

std::shared_ptr<IInjectable> Injector::injectById(const std::string& id) const {
    if (!inited_ || !config_) return nullptr;
    return config_->getInjectablebById(id);
}

void Injector::reset() {
    config_.reset();
    inited_ = false;
}

}  // namespace vesk::foundation
