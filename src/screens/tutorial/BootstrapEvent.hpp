#pragma once

#include <string>

namespace vesk::screens::tutorial {

// The instruction drawer's button events (display events, not bubbling, no data).
class BootstrapEvent {
public:
    BootstrapEvent() = delete;
    static inline const std::string NEXT = "BootstrapEvent.NEXT";
    static inline const std::string PREVIOUS = "BootstrapEvent.PREVIOUS";
    static inline const std::string END = "BootstrapEvent.END";
};

// Masks of the drawer's buttons for blocking and enabling.
class BootstrapButtonList {
public:
    BootstrapButtonList() = delete;
    static constexpr unsigned NEXT = 1;
    static constexpr unsigned PREVIOUS = 2;
    static constexpr unsigned END = 4;
    static constexpr unsigned ALL = 7;
};

}  // namespace vesk::screens::tutorial
