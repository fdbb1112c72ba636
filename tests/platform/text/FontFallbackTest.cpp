/*
 * Checks which family takes over when PT Serif is absent or unreadable. Each test fills an
 * isolated registry from font files, calls ensureFallback, and reads the result back through the
 * registry, with the first test also measuring real layouts. Fonts are registered before
 * ensureFallback, because what it returns depends on whether PT Serif is already there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/support/TestFonts.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/text/TextLayout.hpp"

using namespace vesk::platform;

namespace {

// Letters of all four languages, among them some that Amarante lacks.
const std::string kSample = "Ķēniņš Straße Жук Vesk";

TextFormat formatOf(const std::string& family) {
    TextFormat format;
    format.font = family;
    format.size = 16;
    return format;
}

// The first kilobyte of PT Serif, as a broken download leaves it.
std::string brokenPtSerif() {
    // The process id keeps test programs that run at the same time from writing to one another's
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("vesk_broken_" + std::to_string(::getpid()) + ".ttf");
    std::ifstream in(test::appFontFolder() + "/PTSerif-Regular.ttf", std::ios::binary);
    std::string head(1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path, std::ios::binary) << head;
    return path.string();
}

}  // namespace

TEST(FontFallback, WithoutPtSerifASystemFontStandsInAndEveryLetterShows) {
    // The app's fonts that are there, for each way PT Serif can be lost.
    const struct {
        const char* what;
        std::vector<std::string> files;
    } cases[] = {
        {"no font at all", {}},
        {"only Amarante", {"Amarante-Regular.ttf"}},
        {"PT Serif cut short", {"Amarante-Regular.ttf", brokenPtSerif()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fonts = FontRegistry::createIsolated();
        testing::internal::CaptureStderr();
        // A name that starts with a slash is a full path, as brokenPtSerif returns it; a bare name
        // is looked up in the app's font folder.
        for (const auto& file : c.files) fonts->registerFont(file.front() == '/' ? file : test::appFontFolder() + "/" + file);
        EXPECT_EQ(fonts->fallbackFamily(), "");
        const std::string standIn = fonts->ensureFallback();
        // Ends the capture before the ASSERT below, which may leave the test and would otherwise
        // let stderr stay captured.
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(standIn, FontRegistry::SYSTEM_FALLBACKS.front()) << "fonts-dejavu-core provides it";
        EXPECT_EQ(fonts->fallbackFamily(), standIn);
        EXPECT_EQ(fonts->systemFallback(), standIn);
        EXPECT_NE(err.find("PT Serif is missing"), std::string::npos) << err;
        EXPECT_NE(err.find(standIn), std::string::npos) << err;

        for (const char* family : {"Amarante", "PT Serif", "Philosopher"}) {
            TextLayout layout(kSample, formatOf(family), 0, *fonts);
            EXPECT_GT(layout.width(), 20.0) << family;
            EXPECT_EQ(layout.missingGlyphs(), 0) << family;
        }
    }
}

TEST(FontFallback, UnknownFamiliesAreReportedWithTheFamilyReallyUsed) {
    auto fonts = FontRegistry::createIsolated();
    testing::internal::CaptureStderr();
    fonts->registerFont(test::appFontFolder() + "/Amarante-Regular.ttf");
    fonts->ensureFallback();
    EXPECT_EQ(fonts->resolve("Amarante, \"PT Serif\""), "Amarante,DejaVu Serif");
    EXPECT_EQ(fonts->resolve("Philosopher"), "DejaVu Serif");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no font family \"PT Serif\"; using DejaVu Serif"), std::string::npos) << err;
    EXPECT_NE(err.find("no font family \"Philosopher\"; using DejaVu Serif"), std::string::npos) << err;
}

TEST(FontFallback, WithPtSerifNoSystemFontIsTaken) {
    auto fonts = FontRegistry::createIsolated();
    ASSERT_EQ(fonts->registerFont(test::appFontFolder() + "/PTSerif-Regular.ttf"), FontRegistry::FALLBACK_FAMILY);
    EXPECT_EQ(fonts->ensureFallback(), FontRegistry::FALLBACK_FAMILY);
    EXPECT_EQ(fonts->systemFallback(), "");
    EXPECT_EQ(fonts->families(), (std::vector<std::string>{FontRegistry::FALLBACK_FAMILY}));
}
