/*
 * Works on UTF-8 text by code point and keeps no state. Counting, locating and cutting find
 * letters by skipping continuation bytes (10xxxxxx) and check nothing else, so their results are
 * exact only for well-formed text. sanitizeLine does check whole sequences, which makes its output
 * fit for the other three.
 */
#include "platform/ui/Utf8.hpp"

namespace vesk::platform {

namespace {

// Length of the sequence that starts with `lead`, or 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::size_t Utf8::length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::size_t Utf8::offsetOf(const std::string& s, std::size_t index) {
    std::size_t letter = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (letter == index) return i;
            ++letter;
        }
    }
    return s.size();
}

// A count past the end keeps the whole text, since offsetOf then gives s.size().
std::string Utf8::prefix(const std::string& s, std::size_t count) { return s.substr(0, offsetOf(s, count)); }

std::string Utf8::sanitizeLine(const std::string& s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t n = sequenceLength(lead);
        // The length test comes first, so a sequence cut off by the end of the text is rejected
        // before s[i + k] is read.
        bool valid = n != 0 && i + n <= s.size();
        for (std::size_t k = 1; valid && k < n; ++k) {
            valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        }
        if (valid && n == 3) {
            const auto second = static_cast<unsigned char>(s[i + 1]);
            // Overlong forms and UTF-16 surrogates are not letters.
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) valid = false;
        }
        if (valid && n == 4) {
            const auto second = static_cast<unsigned char>(s[i + 1]);
            // Rejects overlong forms and values above U+10FFFF.
            if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) valid = false;
        }
        if (!valid) {
            // Skips one byte, not n: in E2 41 only E2 is dropped and the "A" is kept.
            ++i;
            continue;
        }
        const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) out.append(s, i, n);
        i += n;
    }
    return out;
}

}  // namespace vesk::platform
