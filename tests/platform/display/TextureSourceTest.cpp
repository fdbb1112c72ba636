/*
 * Checks what a texture source reports about its solid areas, both for the whole picture and for a
 * region of it. Each case draws a small picture in characters, turns it into pixels, builds a
 * source and compares its two answers with the expected ones. A separate test covers a pixel
 * buffer of the wrong length.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/TextureSource.hpp"

using namespace vesk::platform;

namespace {

constexpr std::uint32_t kSolid = 0xff336699u;
// The top byte is alpha: 0x80 is 128 of 255, so this pixel must not count as solid.
constexpr std::uint32_t kHalf = 0x80336699u;
constexpr std::uint32_t kClear = 0x00000000u;

// A picture of 8x3 pixels drawn from rows of characters: '#' solid, '+' half covered, '.' clear.
std::vector<std::uint32_t> picture(const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> pixels;
    for (const auto& row : rows) {
        for (const char c : row) pixels.push_back(c == '#' ? kSolid : c == '+' ? kHalf : kClear);
    }
    return pixels;
}

struct OpacityCase {
    const char* what;
    std::vector<std::string> rows;
    bool opaque;
    // A region, as x0, y0, x1, y1, and whether every pixel of it is solid.
    int x0, y0, x1, y1;
    // This is the answer expected from opaqueIn, which may be false for a region that is solid. In
    // rows of ##.##### columns 0 and 1 are solid, yet false is expected, because the longer run at
    // columns 3 to 7 is the one remembered.
    bool regionOpaque;
};

class TextureSourceOpacity : public testing::TestWithParam<OpacityCase> {};

TEST_P(TextureSourceOpacity, TellsWhereThePictureIsSolid) {
    const OpacityCase& c = GetParam();
    const auto source = TextureSource::fromPixels(8, 3, 1.0, picture(c.rows));
    EXPECT_EQ(source->opaque(), c.opaque);
    EXPECT_EQ(source->opaqueIn(c.x0, c.y0, c.x1, c.y1), c.regionOpaque);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TextureSourceOpacity,
    testing::Values(
        OpacityCase{"solid", {"########", "########", "########"}, true, 0, 0, 8, 3, true},
        OpacityCase{"one clear corner", {"########", "########", "#######."}, false, 0, 0, 8, 3, false},
        OpacityCase{"one clear corner, the region beside it", {"########", "########", "#######."}, false, 0, 0, 7,
                    3, true},
        OpacityCase{"half covered is not solid", {"########", "###+####", "########"}, false, 2, 0, 5, 3, false},
        OpacityCase{"a frame around a solid middle", {"........", ".######.", "........"}, false, 1, 1, 7, 2,
                    true},
        OpacityCase{"the longest of two runs counts", {"##.#####", "##.#####", "##.#####"}, false, 3, 0, 8, 3,
                    true},
        OpacityCase{"the shorter run is not kept", {"##.#####", "##.#####", "##.#####"}, false, 0, 0, 2, 3,
                    false},
        OpacityCase{"clear throughout", {"........", "........", "........"}, false, 0, 0, 1, 1, false}),
    [](const testing::TestParamInfo<OpacityCase>& param) {
        // Test names must be unique and free of spaces and punctuation, so letters and digits
        // alone are kept. Two descriptions that differ just in punctuation would collide.
        std::string name;
        for (const char* p = param.param.what; *p != '\0'; ++p) {
            // The cast matters because isalnum is undefined for negative char values.
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        }
        return name;
    });

TEST(TextureSource, PixelsOfTheWrongSizeLeaveTheWholePictureClear) {
    // 15 values for 16 pixels: the source still has its full size, but none of the values given
    // are used.
    const auto source = TextureSource::fromPixels(4, 4, 1.0, std::vector<std::uint32_t>(15, kSolid));
    EXPECT_FALSE(source->opaque());
    EXPECT_EQ(source->pixels().size(), 16u);
    for (const auto p : source->pixels()) EXPECT_EQ(p, 0u);
}

}  // namespace
