#pragma once

#include <cstdint>

namespace vesk::platform::test {

// A pixel's colour channels, 0..255, for comparing read-back frames.
struct Rgb {
    int r, g, b;
};

// The colour channels of a 0xAARRGGBB pixel.
inline Rgb rgb(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
}

}  // namespace vesk::platform::test
