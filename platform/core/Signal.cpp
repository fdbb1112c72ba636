#include "platform/core/Signal.hpp"

namespace vesk::platform {

void Signal::dispatch(const std::string& id, Object* target, const Data& data) const {
    // The list keeps its running entries itself if a listener destroys this signal; a later listener may still
    // be handed the target.
    if (!listeners_.hears(id, target, data)) return;
    std::shared_ptr<Object> keepTarget = target != nullptr ? target->sharedSelf() : nullptr;
    listeners_.dispatch(id, target, data);
}

}  // namespace vesk::platform
