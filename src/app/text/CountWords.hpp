#pragma once

#include <cstdint>
#include <string>

namespace vesk::app {

// The form of a counted word ("points", "tricks") that follows a whole number. Russian and Latvian change the
// word by the number's last digits; English and German only tell one from the rest.
class CountWords {
public:
    // ONE: after 1 (Russian and Latvian: also 21, 31, ..., not 11). FEW: Russian after 2-4, 22-24, ... (not
    // 12-14); Latvian's plain plural (2-9, 22-29, ...). MANY: every other number; the text of the word's own id.
    enum class Form { ONE, FEW, MANY };

    static Form formOf(const std::string& language, std::uint64_t count);
    // The text id of that form of the word: the word's id for MANY, with "_one" or "_few" added for the others.
    static std::string textId(const std::string& word, Form form);
};

}  // namespace vesk::app
