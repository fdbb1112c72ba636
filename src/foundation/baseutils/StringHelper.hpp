#pragma once

#include <string>
#include <string_view>

namespace vesk::foundation {

// Placeholder replacement in language texts and trimming of ids.
class StringHelper {
public:
    // Replaces every "{TAG}" of the source, in any letter case, by the replacement, taken literally and once.
    static std::string replaceTag(const std::string& source, const std::string& tag, const std::string& replacement);
    // Without leading white space.
    static std::string trimLeft(const std::string& source);
    // Without trailing white space.
    static std::string trimRight(const std::string& source);
    // Without white space at either end.
    static std::string trim(const std::string& source);
    // The same, read in place.
    static std::string_view trimmed(std::string_view source);
};

}  // namespace vesk::foundation
