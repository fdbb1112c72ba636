/*
 * Builds small PNG and BMP pictures in memory, whole or deliberately broken, and checks what
 * ImageDecoder accepts, why it refuses the rest and how many lines it writes to stderr. Broken
 * PNGs are put together from a header, extra chunks and an end chunk, or by cutting bytes off a
 * whole picture. They go through the structure check first and then through the full decode, so
 * both must agree. One test writes files to a temporary directory and loads them through
 * AssetManager, with a hand-driven Clock. The resize tests need no files and work on packed 32-bit
 * pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.hpp"
#include "platform/assets/ImageDecoder.hpp"
#include "platform/support/PngFixture.hpp"

using namespace vesk::platform;
namespace fs = std::filesystem;
using Bytes = ImageDecoder::Bytes;

namespace {

// The bytes of a w x h picture of one colour 0xAARRGGBB, as PNG or BMP.
Bytes encode(int w, int h, std::uint32_t argb, bool png) {
    if (png) return vesk::platform::test::pngOfColor(w, h, argb);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    // SDL_RWFromMem writes into this fixed block and cannot grow it, so the whole BMP must fit in
    // 65,536 bytes. The pictures used here need far less: 6 x 3 pixels at 4 bytes are 72 bytes
    // plus the headers.
    Bytes out(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The last argument 0 leaves the stream open, because its position is still needed to learn
    // how much was written.
    const int failed = SDL_SaveBMP_RW(s, rw, 0);
    // The position after saving is the file's length. A failed save gives an empty result instead
    // of 64 KiB of zeros.
    out.resize(failed == 0 ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// Appends the value with its highest byte first, the order PNG uses for lengths, sizes and
// checksums. 852998 is 0x000d0406 and becomes 00 0d 04 06.
void put32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Stops at the terminating zero and does not append it, so a zero byte inside a chunk has to be
// added separately.
void putText(Bytes& b, const char* text) { b.insert(b.end(), text, text + std::strlen(text)); }

// The PNG signature and a header chunk of the given size (checksum not checked before decoding).
Bytes pngHead(std::uint32_t w, std::uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length counts only the chunk's data: width 4, height 4 and the five single bytes below.
    // With the signature, length, type and checksum the result is 8 + 4 + 4 + 13 + 4 = 33 bytes.
    put32(b, 13);
    putText(b, "IHDR");
    put32(b, w);
    put32(b, h);
    // 8 bits per channel, colour type 6 (RGB with alpha), then the standard compression and filter
    // methods and no interlacing.
    b.insert(b.end(), {8, 6, 0, 0, 0});
    put32(b, 0);
    return b;
}

// The file that hung start-up: 41 bytes, the header, then a chunk header claiming 852,998 bytes, then the end.
Bytes claimsMoreThanItHolds() {
    Bytes b = pngHead(4, 4);
    put32(b, 852998);
    putText(b, "IDAT");
    return b;
}

// Closes the file with an empty end chunk of 12 bytes: length 0, type, checksum 0. Cases about the
// size or missing picture data need it, so that a missing end is not what gets reported.
Bytes withEnd(Bytes b) {
    put32(b, 0);
    putText(b, "IEND");
    put32(b, 0);
    return b;
}

// Takes its own copy, so the caller's picture stays whole for the next case. `drop` must not
// exceed the size, or the unsigned subtraction wraps round.
Bytes cut(Bytes b, std::size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

}  // namespace

// Upper and lower case count the same, but the dot is required: a file named just "png" has no
// extension. Other picture extensions are Unknown, not guessed at.
TEST(ImageDecoder, TheFormatComesFromTheNameOnly) {
    EXPECT_EQ(ImageDecoder::formatOf("content/img/2x/logo.png"), ImageDecoder::Format::Png);
    EXPECT_EQ(ImageDecoder::formatOf("A.PNG"), ImageDecoder::Format::Png);
    EXPECT_EQ(ImageDecoder::formatOf("photo.jpeg"), ImageDecoder::Format::Unknown);
    EXPECT_EQ(ImageDecoder::formatOf("photo.JPG"), ImageDecoder::Format::Unknown);
    EXPECT_EQ(ImageDecoder::formatOf("sheet.bmp"), ImageDecoder::Format::Unknown);
    EXPECT_EQ(ImageDecoder::formatOf("png"), ImageDecoder::Format::Unknown);
}

TEST(ImageDecoder, ABrokenOrForeignPngFailsWithOneReason) {
    const Bytes good = encode(6, 3, 0xff204080, true);
    // Signature, header, an empty data chunk and the end chunk take 57 bytes together, so this
    // makes sure there is picture data to cut into.
    ASSERT_GT(good.size(), 60u);
    // `reason` is only a part of the expected message. Dropping 12 bytes removes exactly the end
    // chunk, so the file stops where another chunk header should begin; dropping 20 also takes the
    // 4 checksum bytes and the last 4 data bytes of the chunk before it.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "signature"},
        {"signature only", Bytes(good.begin(), good.begin() + 8), "ends inside a chunk header"},
        {"chunk claims more than the file", claimsMoreThanItHolds(), "claims 852998 bytes"},
        {"length near 2^32", [] { Bytes b = pngHead(4, 4); put32(b, 0xfffffff8u); putText(b, "IDAT"); put32(b, 0);
                                  // In 32-bit arithmetic 0xfffffff8 plus the 12 bytes around a
                                  // chunk's data is 4, which would seem to fit. The length has to
                                  // be refused all the same.
                                  return b; }(), "claims"},
        {"zero width", withEnd(pngHead(0, 4)), "size 0 x 4"},
        {"too wide", withEnd(pngHead(ImageDecoder::MAX_SIDE + 1, 1)), "size"},
        {"too many pixels", withEnd(pngHead(16384, 16384)), "size"},
        {"no picture data", withEnd(pngHead(4, 4)), "no picture data"},
        {"cut before its end chunk", cut(good, 12), "ends inside a chunk header"},
        {"cut inside its data", cut(good, 20), "more than the file holds"},
        {"a BMP named .png", encode(6, 3, 0xff204080, false), "signature"},
        {"a chunk type of control bytes", [] { Bytes b = pngHead(4, 4); put32(b, 99); putText(b, "\x1b[2J");
                                               // The type is the terminal sequence that clears the
                                               // screen. In the expected message its letter J
                                               // stands as it is and the other three bytes are
                                               // written as hex escapes.
                                               return b; }(), "chunk \"\\x1B\\x5B\\x32J\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(ImageDecoder::checkPng(c.bytes, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // Capturing starts after checkPng, so only what decode writes is counted. Up to the
        // matching GetCapturedStderr only EXPECT is used: a failing ASSERT would leave the test
        // with stderr still captured.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ImageDecoder::decode(c.bytes, ImageDecoder::Format::Png, 1.0, "x.png"), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("x.png"), std::string::npos) << err;
        // Where char is signed, bytes from 0x80 up are negative; `ch >= 0` lets them pass, so only
        // control characters other than the newline count as raw.
        EXPECT_TRUE(std::none_of(err.begin(), err.end(), [](char ch) { return ch != '\n' && ch >= 0 && ch < 0x20; }))
            << "a file's bytes never reach the terminal raw";
    }
}

// Whole in structure, yet troubling for the decoder: what it has to say is ours, in one line at most.
TEST(ImageDecoder, TheDecoderItselfWritesNothing) {
    const Bytes good = encode(6, 3, 0xff204080, true);
    const auto idat = std::search(good.begin(), good.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, good.end());
    // A thousand text chunks whose checksums are wrong: the decoder would warn about each.
    Bytes chatty(good.begin(), good.begin() + 33);
    for (int i = 0; i < 1000; ++i) {
        // The three data bytes are the keyword "k" from the text below, the zero that ends a
        // keyword, and the text "v".
        put32(chatty, 3);
        putText(chatty, "tEXtk");
        chatty.insert(chatty.end(), {0, 'v'});
        put32(chatty, 0);
    }
    // 33 is the signature plus the header chunk, so the text chunks sit between the header and the
    // rest of the picture, where PNG allows them.
    chatty.insert(chatty.end(), good.begin() + 33, good.end());
    // The compressed pixels overwritten: the decoder fails on them.
    Bytes garbled = good;
    // The offset is carried over because iterators of `good` do not belong to `garbled`. The 4
    // skips the type name and lands on the first byte of compressed data.
    const auto data = garbled.begin() + (idat - good.begin()) + 4;
    // Lengths and types stay as they were, so the structure is still whole. The data no longer
    // begins with a valid zlib header, as 0x5a does not name the deflate method.
    std::fill(data, data + 8, 0x5a);

    const struct {
        const char* what;
        Bytes bytes;
        bool decodes;
    } cases[] = {{"a thousand bad text chunks", chatty, true}, {"garbled picture data", garbled, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        // Both pictures must pass the structure check, or the decoder itself would not be put to
        // the test.
        ASSERT_TRUE(ImageDecoder::checkPng(c.bytes, why)) << why;
        testing::internal::CaptureStderr();
        const auto texture = ImageDecoder::decode(c.bytes, ImageDecoder::Format::Png, 1.0, "x.png");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(texture != nullptr, c.decodes);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.decodes ? 0 : 1) << err;
        if (!c.decodes) {
            EXPECT_NE(err.find("assets: x.png is not a readable picture: its picture data cannot be decoded\n"),
                      std::string::npos)
                << err;
        }
    }
}

// The scale 2.0 divides only the shown size: 6 pixels give a width of 3.0, while the source keeps
// its 6 x 3 pixels.
TEST(ImageDecoder, AWholePngDecodesPremultiplied) {
    const Bytes good = encode(6, 3, 0x80ff0000, true);
    std::string why;
    ASSERT_TRUE(ImageDecoder::checkPng(good, why)) << why;
    const auto texture = ImageDecoder::decode(good, ImageDecoder::Format::Png, 2.0, "half.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->source()->pixelWidth(), 6);
    EXPECT_EQ(texture->source()->pixelHeight(), 3);
    EXPECT_DOUBLE_EQ(texture->width(), 3.0);
    EXPECT_FALSE(texture->source()->opaque());
    // Half-transparent red, premultiplied: red halved.
    const std::uint32_t p = texture->source()->pixels().front();
    EXPECT_EQ(p >> 24, 0x80u);
    // 0xff * 0x80 / 0xff is 0x80; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 0x80, 1);
}

TEST(ImageDecoder, APngIsNeverReadAsAnotherFormat) {
    // This BMP could be guessed from its content; a PNG under another name does not reach the PNG decoder either.
    const struct {
        const char* name;
        Bytes bytes;
        ImageDecoder::Format format;
        const char* reason;
    } cases[] = {
        {"a.png", encode(2, 2, 0xffffffff, false), ImageDecoder::Format::Png, "signature"},
        {"a.jpg", encode(2, 2, 0xffffffff, true), ImageDecoder::formatOf("a.jpg"), "no picture format"},
        {"a.bmp", encode(2, 2, 0xffffffff, true), ImageDecoder::Format::Unknown, "no picture format"},
    };
    // The name is passed to decode only for the message; the format argument decides how the bytes
    // are read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ImageDecoder::decode(c.bytes, c.format, 1.0, c.name), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(std::string(c.name) + " is not a readable picture"), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
}

TEST(ImageDecoder, StartUpLoadingLeavesABrokenPictureOutReportsItOnceAndGoesOn) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("vesk_decoder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "content/img/1x");
    const Bytes bad = claimsMoreThanItHolds();
    ASSERT_EQ(bad.size(), 41u);
    const Bytes good = encode(4, 4, 0xff00ff00, true);
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before loading starts.
    std::ofstream(root / "content/img/1x/a_broken.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
    std::ofstream(root / "content/img/1x/b_good.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));

    Clock clock;
    AssetManager assets(1.0, {root.string()}, clock);
    assets.enqueue("content/img/1x");
    double last = 0;
    testing::internal::CaptureStderr();
    assets.loadQueue([&](double r) { last = r; });
    // Runs one scheduled task at a time until loading ends. If nothing is scheduled any more,
    // runNext returns false and the loop ends instead of hanging; the checks below then fail.
    while (assets.isLoading() && clock.runNext()) {
    }
    const std::string err = testing::internal::GetCapturedStderr();
    fs::remove_all(root);

    // Progress must reach 1 although one of the two pictures was left out.
    EXPECT_EQ(last, 1.0);
    EXPECT_EQ(assets.getTexture("a_broken"), nullptr);
    EXPECT_NE(assets.getTexture("b_good"), nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("a_broken.png"), std::string::npos) << err;
}

// Resampling as the GPU's bilinear filter would sample the picture at its shown size.
TEST(ImageDecoderResize, SamplesBilinearlyAtPixelCentres) {
    // `w` and `h` describe the given pixels, `newW` and `newH` the target. An empty `expected`
    // means the request is refused.
    struct Case {
        const char* what;
        std::vector<std::uint32_t> pixels;
        int w, h, newW, newH;
        std::vector<std::uint32_t> expected;
    };
    // Target pixel x samples the source at (x + 0.5) * w / newW - 0.5. Doubling 2 to 4 gives
    // -0.25, 0.25, 0.75 and 1.25: the outer two clamp to the edge texels, and the middle two give
    // blue 0.25 * 255 = 0x40 and 0.75 * 255 = 0xbf.
    const std::vector<Case> cases = {
        {"same size: unchanged", {0xff102030, 0xff405060}, 2, 1, 2, 1, {0xff102030, 0xff405060}},
        {"halved: the two texels averaged", {0xff000000, 0xff00ff00}, 2, 1, 1, 1, {0xff008000}},
        {"one colour stays that colour", std::vector<std::uint32_t>(10 * 8, 0xff2a7b3c), 10, 8, 9, 7,
         std::vector<std::uint32_t>(9 * 7, 0xff2a7b3c)},
        // Premultiplied: a transparent texel weighs nothing in the colour.
        {"transparency blends premultiplied", {0x00000000, 0x80800000}, 2, 1, 1, 1, {0x40400000}},
        {"doubled: edges clamp, the middle blends", {0xff000000, 0xff0000ff}, 2, 1, 4, 1,
         {0xff000000, 0xff000040, 0xff0000bf, 0xff0000ff}},
        {"pixels that do not match the size", {0xff000000}, 2, 1, 1, 1, {}},
        {"an empty target", {0xff000000}, 1, 1, 0, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageDecoder::resize(c.pixels, c.w, c.h, c.newW, c.newH), c.expected) << c.what;
    }
}

// A part of the resampled picture is exactly those columns of the whole one, at every size and offset.
TEST(ImageDecoderResize, APartIsThoseColumnsOfTheWhole) {
    const int w = 7;
    const int h = 5;
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        // Varied premultiplied texels: every channel at most the alpha.
        const std::uint32_t a = 0x40u + static_cast<std::uint32_t>(i * 37 % 192);
        // Multiplying before dividing keeps the fractions. For i = 1 the alpha is 101, red 101 / 4
        // = 25, green 101 / 2 = 50 and blue 101 / 6 = 16.
        pixels.push_back(a << 24 | (a * static_cast<std::uint32_t>(i % 5) / 4) << 16 |
                         (a * static_cast<std::uint32_t>(i % 3) / 2) << 8 | (a * static_cast<std::uint32_t>(i % 7) / 6));
    }
    // The same size, wider but lower, smaller both ways, and narrower but taller.
    for (const auto& [newW, newH] : std::vector<std::pair<int, int>>{{7, 5}, {11, 4}, {5, 3}, {2, 9}}) {
        const auto whole = ImageDecoder::resize(pixels, w, h, newW, newH);
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(newW * newH));
        for (int from = 0; from < newW; ++from) {
            for (int keep = 1; from + keep <= newW; ++keep) {
                std::vector<std::uint32_t> expected;
                for (int y = 0; y < newH; ++y) {
                    for (int x = from; x < from + keep; ++x) expected.push_back(whole[static_cast<std::size_t>(y * newW + x)]);
                }
                // Compared exactly, so a part has to sample at its columns' positions in the whole
                // picture, not start again from its own left edge.
                EXPECT_EQ(ImageDecoder::resize(pixels, w, h, newW, newH, from, keep), expected)
                    << newW << "x" << newH << " from " << from << " keeping " << keep;
            }
        }
        // Starting at the last column and keeping two would need column newW. Such a range gives
        // an empty result and is not shortened to fit.
        EXPECT_TRUE(ImageDecoder::resize(pixels, w, h, newW, newH, newW - 1, 2).empty()) << "past the right edge";
        EXPECT_TRUE(ImageDecoder::resize(pixels, w, h, newW, newH, -1, 1).empty()) << "left of the picture";
    }
}
