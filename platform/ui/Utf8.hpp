#pragma once

#include <cstddef>
#include <string>

namespace vesk::platform {

// Letter-wise (code point) operations on UTF-8 texts, for editing that never splits a letter.
class Utf8 {
public:
    // Number of letters.
    static std::size_t length(const std::string& s);
    // Byte offset of the letter at `index` (the end for an index past the last letter).
    static std::size_t offsetOf(const std::string& s, std::size_t index);
    // The first `count` letters.
    static std::string prefix(const std::string& s, std::size_t count);
    // The text with broken sequences and control characters (line breaks included) left out.
    static std::string sanitizeLine(const std::string& s);
};

}  // namespace vesk::platform
