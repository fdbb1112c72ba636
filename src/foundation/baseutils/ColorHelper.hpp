#pragma once

#include <cstdint>
#include <string>

namespace vesk::foundation {

// Colour texts of the style sheets to colour numbers.
class ColorHelper {
public:
    // "#RRGGBB" or "0xRRGGBB" (any letter case) to its number, low 32 bits; anything else gives 0.
    // Three digits are a three-digit number ("#fff" gives 0xFFF).
    static std::uint32_t convertColorToUINT(const std::string& color);
};

}  // namespace vesk::foundation
