#pragma once

#include <string>

namespace vesk::app {

// Id of the alert builder's callback.
class AlertEvent {
public:
    AlertEvent() = delete;
    // A button of the alert was pressed; the data is its id.
    static inline const std::string CLICK = "clickAlertButton";
};

}  // namespace vesk::app
