#pragma once

#include <string>

namespace vesk::app {

// Requests of self-localising labels, sent on the central bus with the label as target.
class TextEvent {
public:
    TextEvent() = delete;

    // Never sent.
    static inline const std::string READY = "TextEvent.READY";
    // A label asks for its text.
    static inline const std::string GET_NEW_TEXT = "TextEvent.GET_NEW_TEXT";
    // A label asks for its text format.
    static inline const std::string GET_NEW_CSS_STYLE = "TextEvent.GET_NEW_CSS_STYLE";
};

}  // namespace vesk::app
