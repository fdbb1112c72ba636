/*
 * Looks language codes up in the fixed LANGUAGES list. hasLanguage and normalise lower the code
 * before searching; getLanguageIndex and getLanguageLabelByID compare it as given, so "DE" yields
 * -1 from the one and "Latviešu" from the other.
 */
#include "app/domain/Languages.hpp"

#include <algorithm>

namespace vesk::app {

namespace {

// Folds only A to Z, whatever the locale, so bytes outside ASCII pass unchanged.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

}  // namespace

bool Languages::hasLanguage(const std::string& code) { return getLanguageIndex(lowerAscii(code)) >= 0; }

int Languages::getLanguageIndex(const std::string& code) {
    const auto it = std::find(LANGUAGES.begin(), LANGUAGES.end(), code);
    return it == LANGUAGES.end() ? -1 : static_cast<int>(it - LANGUAGES.begin());
}

std::string Languages::getLanguageLabelByID(const std::string& code) {
    if (code == DE) return "Deutsch";
    if (code == EN) return "English";
    if (code == RU) return "Русский";
    return "Latviešu";
}

std::string Languages::normalise(const std::string& code) {
    std::string lower = lowerAscii(code);
    return getLanguageIndex(lower) >= 0 ? lower : std::string();
}

}  // namespace vesk::app
