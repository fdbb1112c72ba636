#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/stack/DrawingStack.hpp"
#include "platform/support/PngFixture.hpp"
#include "platform/support/TestFonts.hpp"

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

// Decodes a 3 x 2 picture of one colour; gives its first pixel, or 0 when the stack cannot decode it.
std::uint32_t decodedPixel(DrawingStack& stack) {
    const auto png = test::pngOfColor(3, 2, 0xff336699u);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    std::string why;
    if (!stack.decodePng(png.data(), png.size(), w, h, pixels, why) || w != 3 || h != 2) return 0;
    return pixels.front();
}

}  // namespace

TEST(DrawingStack, DecodesWhicheverWayItIsBuilt) { EXPECT_EQ(decodedPixel(DrawingStack::get()), 0xff336699u); }

#if defined(VESK_DRAWING_MODULE)

// A missing library and a file that is no library: said on standard error with the place looked at, and a stand-in
// that draws and decodes nothing, in pictures of the sizes asked for.
TEST(DrawingStackLoading, WithoutTheLibraryTheProgramRunsOnAndSaysWhy) {
    const fs::path folder = fs::path(testing::TempDir()) / "drawing-stack";
    fs::create_directories(folder);
    const fs::path notALibrary = folder / "libvesk_drawing.so";
    std::ofstream(notALibrary) << "not a library\n";
    for (const fs::path& path : {folder / "missing.so", notALibrary}) {
        SCOPED_TRACE(path.string());
        testing::internal::CaptureStderr();
        DrawingStack& stack = DrawingStack::loadFrom({path});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(&stack, &DrawingStack::get());
        EXPECT_NE(said.find("drawing: no drawing libraries at " + path.string()), std::string::npos) << said;

        EXPECT_EQ(decodedPixel(stack), 0u);
        std::string why;
        EXPECT_FALSE(stack.writePng((folder / "shot.png").string(), std::vector<std::uint32_t>(4), 2, 2, why));
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(fs::exists(folder / "shot.png"));
        EXPECT_EQ(stack.rasterize({}, 3, 2, 1.0, true), std::vector<std::uint32_t>(6, 0xffffffffu));
        auto fonts = stack.makeFonts(false);
        EXPECT_EQ(fonts->addFile(test::appFontFolder() + "/PTSerif-Regular.ttf"), "");
        const auto layout = stack.layOut("Vesk", TextFormat{}, 0.0, *fonts);
        EXPECT_EQ(layout->width, 0.0);
        int pw = 0, ph = 0;
        EXPECT_EQ(layout->render(2.0, 1.0, 2.0, 0, 0, pw, ph).size(), 8u);
        EXPECT_EQ(pw * ph, 8);
    }
    fs::remove_all(folder);
}

// The first place that has the library serves, and loading it again gives the one stack there is.
TEST(DrawingStackLoading, TheFirstPlaceThatHasItServes) {
    testing::internal::CaptureStderr();
    DrawingStack& stack =
        DrawingStack::loadFrom({fs::path(testing::TempDir()) / "nowhere" / "x.so", VESK_DRAWING_MODULE});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(&stack, &DrawingStack::get());
    EXPECT_EQ(decodedPixel(stack), 0xff336699u);
}

#endif
