#pragma once

#include <string>

#include "foundation/injection/AbstractInjectable.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::app {

// Relays the platform's application activate and deactivate events as a signal.
class NativeEventController : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "NativeEventController.ID";
    // The id of every relayed event; the data is the platform's event.
    static inline const std::string RECIEVED = "NativeEventController.RECIEVED";

    // Dispatches RECIEVED with the service as target and the event as data.
    void sendEvent(const platform::Data& event) { dispatcher()->dispatch(RECIEVED, this, event); }
};

}  // namespace vesk::app
