#pragma once

#include <string>
#include <vector>

namespace vesk::app {

// The four language codes, their order on screen and their own names.
class Languages {
public:
    Languages() = delete;

    // Latvian.
    static inline const std::string LV = "lv";
    // Russian.
    static inline const std::string RU = "ru";
    // German.
    static inline const std::string DE = "de";
    // English.
    static inline const std::string EN = "en";
    // Every code, in the order of every language list.
    static inline const std::vector<std::string> LANGUAGES = {"de", "en", "lv", "ru"};

    // True when the code, in lower case, is one of the four.
    static bool hasLanguage(const std::string& code);
    // Position of the exactly equal code in LANGUAGES, or -1.
    static int getLanguageIndex(const std::string& code);
    // The language's own name; "Latviešu" for "lv" and for any unknown code.
    static std::string getLanguageLabelByID(const std::string& code);
    // The code in lower case when it is one of the four, else the empty text.
    static std::string normalise(const std::string& code);
};

}  // namespace vesk::app
