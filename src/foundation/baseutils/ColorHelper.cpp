/*
 * Reads a prefixed hex text digit by digit into a 32-bit number, with 0 for failure as well as for
 * black, so callers cannot tell the two apart.
 */
#include "foundation/baseutils/ColorHelper.hpp"

namespace vesk::foundation {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::uint32_t ColorHelper::convertColorToUINT(const std::string& color) {
    std::size_t from;
    if (!color.empty() && color[0] == '#') {
        from = 1;
    } else if (color.size() >= 2 && color[0] == '0' && (color[1] == 'x' || color[1] == 'X')) {
        from = 2;
    } else {
        return 0;
    }
    if (from >= color.size()) return 0;
    std::uint32_t value = 0;  // wraps, keeping the low 32 bits
    for (std::size_t i = from; i < color.size(); ++i) {
        const int d = hexDigit(color[i]);
        if (d < 0) return 0;
        // "#1A" gives 1 * 16 + 10 = 26; in "#123456789" the first digit is shifted out, leaving
        // 0x23456789.
        value = value * 16u + static_cast<std::uint32_t>(d);
    }
    return value;
}

}  // namespace vesk::foundation
