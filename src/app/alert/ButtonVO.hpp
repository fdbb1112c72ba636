#pragma once

#include <string>

namespace vesk::app {

// One button of an alert: the id reported when it is pressed, and its label.
class ButtonVO {
public:
    explicit ButtonVO(std::string buttonId = "", std::string label = "")
        : id(std::move(buttonId)), text(std::move(label)) {}

    // Reported to the alert's callback when the button is pressed.
    std::string id;
    // The button's label.
    std::string text;
};

}  // namespace vesk::app
