#pragma once

#include <cstdint>
#include <string>

namespace vesk::platform {

// Horizontal placement of the lines of a text.
enum class TextAlign { Left, Center, Right };

// How a text looks: a family list ("Amarante,PT Serif"), a size in points, a colour 0xRRGGBB,
// extra space between lines in points, and the alignment of its lines.
struct TextFormat {
    std::string font = "PT Serif";
    double size = 12.0;
    std::uint32_t color = 0x000000;
    double leading = 0.0;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat& o) const = default;
};

}  // namespace vesk::platform
