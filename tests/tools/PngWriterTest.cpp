/*
 * Writes one cairo surface both with writePng and with cairo's own PNG writer, reads both files
 * back through cairo and compares the pixels. What a decoded picture can't show, the colour type
 * and the row filters, is read from the raw bytes of writePng's file by a small chunk parser and
 * zlib. The parameterised test does this for an opaque and a translucent drawing, in a temporary
 * directory that the fixture makes and removes. A separate test covers calls that must fail and
 * leave no file.
 */
#include "tools/rasterize/PngWriter.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

// Gradients in colour and in alpha, so that every rounding of the un-premultiplying shows.
Surface drawn(bool opaque) {
    // The pixel test repeats 67 and 41 as literals for the row length and the row count, so a new
    // size has to be changed there too.
    auto surface = makeSurface(67, 41);
    cairo_t* cr = cairo_create(surface.get());
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 67, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 0.9, 0.1, 0.3, opaque ? 1.0 : 0.0);
    cairo_pattern_add_color_stop_rgba(across, 1, 0.2, 0.8, 0.6, 1.0);
    cairo_set_source(cr, across);
    cairo_paint(cr);
    cairo_pattern_destroy(across);
    cairo_set_source_rgba(cr, 0.1, 0.3, 0.9, opaque ? 1.0 : 0.37);
    // 6.3 is just over two pi (about 6.283), so the arc closes into a full disc.
    cairo_arc(cr, 30, 20, 14, 0, 6.3);
    cairo_fill(cr);
    cairo_destroy(cr);
    return surface;
}

std::vector<std::uint32_t> decoded(const std::string& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // An unreadable file gives an empty list, which callers have to tell apart from a picture.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        pixels.insert(pixels.end(), row, row + w);
    }
    return pixels;
}

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    // PNG stores its integers high byte first: 00 00 00 0D reads as 13. The caller must make sure
    // that four bytes are there.
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// The filter type that starts each row of the file's image data.
std::vector<int> rowFilters(const std::vector<unsigned char>& file, int height, std::size_t rowBytes) {
    std::vector<unsigned char> compressed;
    // Chunks start after the 8-byte signature. One is a 4-byte length, a 4-byte type, the data and
    // a 4-byte checksum, hence the step of 12 + length: the 13-byte header chunk at 8 leads to the
    // next chunk at 33.
    for (std::size_t at = 8; at + 8 <= file.size();) {
        const std::uint32_t length = be32(file, at);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (type == "IDAT") {
            // The image data is one zlib stream that may be split over several IDAT chunks, so the
            // parts are joined before inflating.
            compressed.insert(compressed.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                              file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12 + length;
    }
    // A filter byte comes before the pixels of a row: 67 opaque pixels take 201 + 1 bytes, and 41
    // such rows 8282.
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (rowBytes + 1));
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, compressed.data(), compressed.size()) != Z_OK || size != raw.size()) return {};
    std::vector<int> filters;
    for (int y = 0; y < height; ++y) filters.push_back(raw[static_cast<std::size_t>(y) * (rowBytes + 1)]);
    return filters;
}

class PngWriterTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vesk-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
    }
    // Googletest calls this after a failed ASSERT as well, so the directory goes in that case too.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_P(PngWriterTest, GivesCairosPixelsWithCheapFiltersOnly) {
    const bool opaque = GetParam();
    auto surface = drawn(opaque);
    ASSERT_EQ(cairo_surface_write_to_png(surface.get(), path("cairo.png").c_str()), CAIRO_STATUS_SUCCESS);
    ASSERT_TRUE(vesk::tools::writePng(surface.get(), path("ours.png")));

    const auto theirs = decoded(path("cairo.png"));
    // Without this check two files that both fail to decode would compare as equal empty lists.
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(decoded(path("ours.png")), theirs);

    const auto file = bytesOf(path("ours.png"));
    ASSERT_GT(file.size(), 33u);
    // The header's data starts at 16: width at 16, height at 20, bit depth at 24, colour type at
    // 25.
    EXPECT_EQ(file[25], opaque ? 2 : 6) << "colour type: RGB when opaque, RGBA otherwise";
    const auto filters = rowFilters(file, 41, 67u * (opaque ? 3 : 4));
    ASSERT_EQ(filters.size(), 41u);
    // PNG numbers the filters None 0, Sub 1, Up 2, Average 3 and Paeth 4.
    for (int f : filters) EXPECT_LE(f, 2) << "a row filtered with Average or Paeth";
}

INSTANTIATE_TEST_SUITE_P(OpaqueAndTranslucent, PngWriterTest, ::testing::Bool());

TEST(PngWriter, FailsWithoutLeavingAFile) {
    auto surface = drawn(true);
    const std::string missing = (std::filesystem::temp_directory_path() / "vesk-no-such-dir" / "x.png").string();
    EXPECT_FALSE(vesk::tools::writePng(surface.get(), missing));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // The surface itself is valid, so it is the format check that has to refuse it.
    Surface a8(cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4), &cairo_surface_destroy);
    const std::string other = (std::filesystem::temp_directory_path() / "vesk-png-a8.png").string();
    EXPECT_FALSE(vesk::tools::writePng(a8.get(), other)) << "only the format the rasteriser draws in";
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
