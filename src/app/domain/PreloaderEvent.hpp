#pragma once

#include <string>

namespace vesk::app {

// Ids of the busy-overlay service's signal.
class PreloaderEvent {
public:
    PreloaderEvent() = delete;

    // The first busy id was added: show the overlay.
    static inline const std::string SHOW = "PreloaderEvent.SHOW";
    // No busy id is held after a removal: hide the overlay.
    static inline const std::string HIDE = "PreloaderEvent.HIDE";
    // No busy id is held on a refresh: hide the overlay at once.
    static inline const std::string HIDE_DIRECT = "PreloaderEvent.HIDE_DIRECT";
};

}  // namespace vesk::app
