#pragma once

#include <string>

namespace vesk::screens::game {

// The ids that the game screen's dialog contents raise.
class PopupContentEvent {
public:
    // A bid was chosen (no bubbling; data: the bid id as a string).
    static inline const std::string DECISION_POPUP_SELECTED = "PopupContentEvent.DECISION_POPUP_SELECTED";
};

}  // namespace vesk::screens::game
