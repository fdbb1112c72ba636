#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vesk::app {

// Horizontal alignment of a text format.
enum class TextAlign { Left, Center, Right };

// The look of a text as a style sheet gives it; members the sheet left out stay unset, so that a caller can lay
// the format over another (the theme turns it into the text renderer's format).
struct TextFormat {
    // Colour as 0xRRGGBB.
    std::optional<std::uint32_t> color;
    // Font family list, as registered with the text renderer ("Amarante,PT Serif").
    std::optional<std::string> font;
    // Size in points.
    std::optional<double> size;
    // Extra space between lines in points.
    std::optional<double> leading;
    // Horizontal alignment; left unless the sheet says otherwise.
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace vesk::app
