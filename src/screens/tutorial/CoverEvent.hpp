#pragma once

#include <string>

namespace vesk::screens::tutorial {

// The spotlight cover's event.
class CoverEvent {
public:
    CoverEvent() = delete;
    // The hole has arrived where the latest coverTo sent it.
    static inline const std::string READY = "CoverEvent.READY";
};

}  // namespace vesk::screens::tutorial
