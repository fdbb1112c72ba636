#include "platform/core/Signal.hpp"

namespace vesk::platform {

void Signal::dispatch(const std::string& id, Object* target, const Data& data) const {
    auto keepSelf = weak_from_this().lock();
    std::shared_ptr<Object> keepTarget = target != nullptr ? target->sharedSelf() : nullptr;
    listeners_.dispatch(id, target, data);
}

}  // namespace vesk::platform
