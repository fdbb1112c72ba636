/*
 * Chooses a plural form from the last digits of a count, and names the text id that holds it.
 */
#include "app/text/CountWords.hpp"

namespace vesk::app {

CountWords::Form CountWords::formOf(const std::string& language, std::uint64_t count) {
    const auto lastDigit = count % 10;
    const auto lastTwo = count % 100;
    // Judged by the last two digits, so 112 is a teen and takes MANY in both languages, while 122
    // is not and takes FEW.
    const bool teen = lastTwo >= 11 && lastTwo <= 19;
    if (language == "ru") {
        if (lastDigit == 1 && !teen) return Form::ONE;
        if (lastDigit >= 2 && lastDigit <= 4 && !teen) return Form::FEW;
        return Form::MANY;
    }
    if (language == "lv") {
        // Numbers ending in 0 and the teens take the genitive plural.
        if (lastDigit == 0 || teen) return Form::MANY;
        if (lastDigit == 1) return Form::ONE;
        return Form::FEW;
    }
    // Any other language code lands here; zero gives MANY.
    return count == 1 ? Form::ONE : Form::MANY;
}

std::string CountWords::textId(const std::string& word, Form form) {
    switch (form) {
        case Form::ONE: return word + "_one";
        case Form::FEW: return word + "_few";
        case Form::MANY: break;
    }
    return word;
}

}  // namespace vesk::app
