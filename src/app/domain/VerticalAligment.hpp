#pragma once

#include <string>

namespace vesk::app {

// Ids of a self-localising label's vertical alignment within its height.
class VerticalAligment {
public:
    VerticalAligment() = delete;

    // At the top (the default).
    static inline const std::string TOP = "VerticalAligment.TOP";
    // Centred, halves rounded down.
    static inline const std::string MIDDLE = "VerticalAligment.MIDDLE";
    // At the bottom.
    static inline const std::string BOTTOM = "VerticalAligment.BOTTOM";
};

}  // namespace vesk::app
