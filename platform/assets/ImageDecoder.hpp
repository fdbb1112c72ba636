#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"

namespace vesk::platform {

// Turns the bytes of a picture file into a texture. The format is the one the file's name gives, never guessed
// from the content, so a ".png" name reaches the PNG decoder only. A PNG is checked chunk by chunk before it is
// decoded: a file that is short, or whose chunks claim more bytes than it holds, fails at once with one
// diagnostic instead of sending the decoder reading past its end.
class ImageDecoder {
public:
    // The bytes of a file.
    using Bytes = std::vector<std::uint8_t>;
    // The formats decoded (every picture the app ships is a PNG); `Unknown` for any other name.
    enum class Format { Png, Unknown };

    // Largest width or height in pixels accepted (a bigger header is a broken or hostile file).
    static constexpr std::uint32_t MAX_SIDE = 16384;
    // Largest number of pixels accepted (256 MB of decoded pixels).
    static constexpr std::uint64_t MAX_PIXELS = std::uint64_t{1} << 26;

    // The format a file name gives by its extension, in any case.
    static Format formatOf(const std::string& fileName);
    // Whether the bytes are a structurally whole PNG file (signature, header first, every chunk inside the file,
    // an end chunk); when not, `why` says what is wrong.
    static bool checkPng(const Bytes& data, std::string& why);
    // Decodes the bytes as the format into a premultiplied texture at a scale; null (with one diagnostic naming
    // `what`) when they are not a whole picture of that format.
    static std::shared_ptr<Texture> decode(const Bytes& data, Format format, double scale, const std::string& what);
    // Premultiplied pixels of width x height resampled to newWidth x newHeight by bilinear filtering (as the GPU
    // samples them), so that a picture always shown at one size can be drawn texel for pixel; empty when a size
    // is not positive or the pixels do not match it. With `fromX` and `keepWidth`, only those columns of the
    // resampled picture are made (a picture partly off the screen); `keepWidth` 0 keeps them to the right edge,
    // and columns beyond the picture give the empty result.
    static std::vector<std::uint32_t> resize(const std::vector<std::uint32_t>& pixels, int width, int height,
                                             int newWidth, int newHeight, int fromX = 0, int keepWidth = 0);
};

}  // namespace vesk::platform
