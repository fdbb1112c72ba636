#include "platform/core/Signal.hpp"

namespace vesk::platform {

void Signal::dispatchNow(const std::string& id, Object* target, const Data& data) const {
    // The list keeps its running entries itself if a listener destroys this signal; a later listener may still
    // be handed the target, held from the first listener that hears the id on (a dispatch nobody hears holds
    // nothing).
    std::shared_ptr<Object> keepTarget;
    listeners_.dispatchAfter(
        [&keepTarget, target] {
            if (target != nullptr) keepTarget = target->sharedSelf();
        },
        id, target, data);
}

}  // namespace vesk::platform
