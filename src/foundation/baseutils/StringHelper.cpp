/*
 * Replaces tags in one forward pass into a new string, and trims by moving inwards from the ends
 * while isBlank holds. Tag matching folds case one byte at a time, so multi-byte letters are not
 * folded as a unit.
 */
#include "foundation/baseutils/StringHelper.hpp"

#include <cctype>

namespace vesk::foundation {

namespace {

// The detour through unsigned char is needed because tolower is undefined for negative values
// other than EOF.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool matchesAt(const std::string& text, std::size_t at, const std::string& needle) {
    // Checked first so that the loop cannot index past the end of the text.
    if (at + needle.size() > text.size()) return false;
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (lower(text[at + i]) != lower(needle[i])) return false;
    }
    return true;
}

bool isBlank(char c) {
    // The printable ASCII letters are blank in no locale: only the others are asked of the locale.
    const auto u = static_cast<unsigned char>(c);
    return (u <= ' ' || u >= 0x7F) && std::isspace(u) != 0;
}

}  // namespace

std::string StringHelper::replaceTag(const std::string& source, const std::string& tag, const std::string& replacement) {
    if (source.empty()) return source;
    // The braces belong to the match, so tag "USER" leaves "{USER_ID}" alone.
    const std::string needle = "{" + tag + "}";
    std::string out;
    out.reserve(source.size());
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '{' && matchesAt(source, i, needle)) {
            out += replacement;  // never scanned again, so "$&" or "{USER_ID}" in a nick come through as they are
            // In "Hi {name}!" with tag "NAME", the match at 3 moves on by 6 to the "!" at 9.
            i += needle.size();
        } else {
            out += source[i++];
        }
    }
    return out;
}

std::string StringHelper::trimLeft(const std::string& source) {
    std::size_t i = 0;
    while (i < source.size() && isBlank(source[i])) ++i;
    // For an all-blank source i equals the size, and substr then gives an empty string.
    return source.substr(i);
}

std::string StringHelper::trimRight(const std::string& source) {
    std::size_t n = source.size();
    while (n > 0 && isBlank(source[n - 1])) --n;
    return source.substr(0, n);
}

std::string StringHelper::trim(const std::string& source) { return std::string(trimmed(source)); }

// The result points into the caller's text and is valid only as long as that text is.
std::string_view StringHelper::trimmed(std::string_view source) {
    while (!source.empty() && isBlank(source.front())) source.remove_prefix(1);
    while (!source.empty() && isBlank(source.back())) source.remove_suffix(1);
    return source;
}

}  // namespace vesk::foundation
