#pragma once

#include <string>

namespace vesk::app {

// Display event of a dialog frame.
class PopupEvent {
public:
    PopupEvent() = delete;
    // The frame has slid out (no bubbling, no data).
    static inline const std::string CLOSED = "PopupEvent.CLOSED";
};

}  // namespace vesk::app
