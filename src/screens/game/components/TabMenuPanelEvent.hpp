#pragma once

#include <string>

namespace vesk::screens::game {

// The ids that the tab panels raise on themselves (display events that do not bubble).
class TabMenuPanelEvent {
public:
    // The chat panel's send button; data: the typed text (std::string).
    static inline const std::string INBOX_PANEL_SEND = "TabMenuPanelEvent.INBOX_PANEL_SEND";
    // The info panel's help button; no data.
    static inline const std::string INFO_PANEL_SHOW_HELP = "TabMenuPanelEvent.INFO_PANEL_SHOW_HELP";
};

}  // namespace vesk::screens::game
