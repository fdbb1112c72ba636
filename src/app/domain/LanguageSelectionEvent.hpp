#pragma once

#include <string>

namespace vesk::app {

// Display event of the first-start language selection.
class LanguageSelectionEvent {
public:
    LanguageSelectionEvent() = delete;

    // The user confirmed a language; the data is its code.
    static inline const std::string SELECTED = "LanguageSelectionEvent.SELECTED";
};

}  // namespace vesk::app
