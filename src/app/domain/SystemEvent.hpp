#pragma once

#include <string>

namespace vesk::app {

// App-wide requests sent on the central bus.
class SystemEvent {
public:
    SystemEvent() = delete;

    // The language has changed: the root view reloads texts and styles.
    static inline const std::string RELOAD_LANGUAGE = "SystemEvent.RELOAD_LANGUAGE";
};

}  // namespace vesk::app
