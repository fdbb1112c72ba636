// Pictures: any bytes under a ".png" name are refused at once or decoded into a texture of the size their
// header gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/assets/ImageDecoder.hpp"

using vesk::platform::ImageDecoder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ImageDecoder::Bytes bytes(data, data + size);
    std::string why;
    const bool whole = ImageDecoder::checkPng(bytes, why);
    const auto texture = ImageDecoder::decode(bytes, ImageDecoder::Format::Png, 1.0, "fuzz.png");
    if (texture && !whole) std::abort();  // decoded what the check refused
    if (texture) {
        const std::uint32_t w = (std::uint32_t{data[16]} << 24) | (std::uint32_t{data[17]} << 16) |
                                (std::uint32_t{data[18]} << 8) | data[19];
        if (static_cast<std::uint32_t>(texture->source()->pixelWidth()) != w) std::abort();
    }
    return 0;
}
