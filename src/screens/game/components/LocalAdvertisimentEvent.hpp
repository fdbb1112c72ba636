#pragma once

#include <string>

namespace vesk::screens::game {

// The ids of the advertisement's container.
class LocalAdvertisimentEvent {
public:
    // Declared; nothing raises them.
    static inline const std::string SHOW = "SHOW";
    static inline const std::string HIDE = "HIDE";
    // Raised by the container (no bubbling, no data) when its slide-out has ended.
    static inline const std::string REMOVED = "REMOVED";
};

}  // namespace vesk::screens::game
