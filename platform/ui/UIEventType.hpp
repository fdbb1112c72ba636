#pragma once

#include <string>

namespace vesk::platform {

// Ids of the events that the UI kit's controls raise (none bubbles), beside the display tree's own
// "triggered", "change", "resize" and "complete" of Event.
class UIEventType {
public:
    // A control has been initialised, styled and validated for the first time.
    static inline const std::string CREATION_COMPLETE = "creationComplete";
    // A control has run its one-time initialisation (before its styling).
    static inline const std::string INITIALIZE = "initialize";
    // A text input took the keyboard focus.
    static inline const std::string FOCUS_IN = "focusIn";
    // A text input lost the keyboard focus.
    static inline const std::string FOCUS_OUT = "focusOut";
    // A navigator began a transition between two screens.
    static inline const std::string TRANSITION_START = "transitionStart";
    // A navigator's transition ended and the new screen is the active one.
    static inline const std::string TRANSITION_COMPLETE = "transitionComplete";
    // An alert or pop-up list closed; an alert's data is the pressed button's entry.
    static inline const std::string CLOSE = "close";
    // A picker list opened its pop-up list.
    static inline const std::string OPEN = "open";
    // A button's state changed ("up", "down", "hover", "disabled").
    static inline const std::string STATE_CHANGE = "stateChange";
    // A scroller's scroll position changed.
    static inline const std::string SCROLL = "scroll";
    // A scroller's drag began and ended.
    static inline const std::string BEGIN_INTERACTION = "beginInteraction";
    static inline const std::string END_INTERACTION = "endInteraction";
};

}  // namespace vesk::platform
