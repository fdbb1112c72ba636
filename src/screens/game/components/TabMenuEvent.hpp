#pragma once

#include <string>

namespace vesk::screens::game {

// The ids that the tab menu raises on itself (display events that do not bubble).
class TabMenuEvent {
public:
    // A chat line was typed and sent; data: the text (std::string).
    static inline const std::string ADD_MESSAGE = "TabMenuEvent.ADD_MESSAGE";
    // Declared for the screen's presenters; nothing raises it.
    static inline const std::string SHOW_RULES = "TabMenuEvent.SHOW_RULES";
};

}  // namespace vesk::screens::game
