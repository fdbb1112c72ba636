/*
 * Checks how a screen size in pixels is turned into a scale, a stage size in whole units and a
 * viewport. A table covers ordinary screens and screens too small for the 480 x 320 stage, which
 * take a separate path that fits that stage into the room. The last test applies a result to the
 * static app constants and resets them before and after, because they outlive a single test.
 */
#include "app/domain/ScreenMetrics.hpp"

#include <gtest/gtest.h>

#include "app/domain/AppConstants.hpp"

namespace vesk::app {
namespace {

struct MetricsCase {
    double w, h;
    double scale;
    double stageW, stageH;
    platform::Rectangle viewPort;
};

void PrintTo(const MetricsCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class ScreenMetricsTable : public ::testing::TestWithParam<MetricsCase> {};

// On ordinary screens the stage is the screen divided by the scale and rounded down, and the
// viewport is the stage times the scale. For 800 x 480 at 1.5 that is 533 x 320 and 799.5 x 480,
// so the lost half pixel stays at the right edge. In these rows the height settles the scale: 1280
// x 1024 gets 3, though its stage is then only 426 wide.
TEST_P(ScreenMetricsTable, GivesScaleStageAndViewport) {
    const MetricsCase c = GetParam();
    const ScreenMetrics m = ScreenMetrics::fromScreen(c.w, c.h);
    EXPECT_DOUBLE_EQ(m.scale, c.scale);
    EXPECT_EQ(m.stageSize, (platform::Rectangle{0, 0, c.stageW, c.stageH}));
    // Fitted viewports come from divisions such as 400 / 480, so they are compared with a
    // tolerance, while the stage is whole and compared exactly.
    EXPECT_NEAR(m.viewPort.x, c.viewPort.x, 1e-9);
    EXPECT_NEAR(m.viewPort.y, c.viewPort.y, 1e-9);
    EXPECT_NEAR(m.viewPort.width, c.viewPort.width, 1e-9);
    EXPECT_NEAR(m.viewPort.height, c.viewPort.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenMetricsTable,
    ::testing::Values(
        MetricsCase{1280, 720, 2, 640, 360, {0, 0, 1280, 720}},
        MetricsCase{800, 480, 1.5, 533, 320, {0, 0, 799.5, 480}},
        MetricsCase{1024, 600, 1.5, 682, 400, {0, 0, 1023, 600}},
        MetricsCase{854, 480, 1.5, 569, 320, {0, 0, 853.5, 480}},
        MetricsCase{1280, 1024, 3, 426, 341, {0, 0, 1278, 1023}},
        MetricsCase{960, 479, 1, 960, 479, {0, 0, 960, 479}},
        MetricsCase{1920, 1080, 3, 640, 360, {0, 0, 1920, 1080}},
        MetricsCase{2560, 1440, 4, 640, 360, {0, 0, 2560, 1440}},
        MetricsCase{2048, 1120, 3.5, 585, 320, {0, 0, 2047.5, 1120}},
        MetricsCase{480, 320, 1, 480, 320, {0, 0, 480, 320}},
        // Small screens: the 480 x 320 stage fitted whole, aspect kept, centred.
        MetricsCase{400, 300, 1, 480, 320, {0, 300.0 / 2 - 400.0 / 480 * 320 / 2, 400, 400.0 / 480 * 320}},
        MetricsCase{479, 1080, 1, 480, 320, {0, (1080 - 479.0 / 480 * 320) / 2, 479, 479.0 / 480 * 320}},
        MetricsCase{1000, 300, 1, 480, 320, {(1000 - 450.0) / 2, 0, 450, 300}}),
    [](const ::testing::TestParamInfo<MetricsCase>& param) {
        // Test names may hold only letters, digits and underscores, so the sizes are cut to
        // integers to avoid a decimal point.
        return std::to_string(static_cast<int>(param.param.w)) + "x" + std::to_string(static_cast<int>(param.param.h));
    });

// The first size decides that the screen is small, the second is the room to fill: 960 x 640 holds
// the 480 x 320 stage exactly twice.
TEST(ScreenMetrics, SmallScreenFitsIntoTheFullScreenNotTheImmersiveSize) {
    const ScreenMetrics m = ScreenMetrics::fromScreen(470, 300, 960, 640);
    EXPECT_TRUE(m.smallScreen);
    EXPECT_EQ(m.viewPort, (platform::Rectangle{0, 0, 960, 640}));
}

TEST(ScreenMetrics, PixelPerfectFitUsesWholeFactorsOrTheirReciprocals) {
    EXPECT_EQ(ScreenMetrics::fromScreen(470, 300, 1100, 700, true).viewPort,
              (platform::Rectangle{(1100 - 960) / 2.0, (700 - 640) / 2.0, 960, 640}));
    EXPECT_EQ(ScreenMetrics::fromScreen(400, 300, 400, 300, true).viewPort,
              (platform::Rectangle{80, 70, 240, 160}));
}

TEST(ScreenMetrics, ScaleNamesAndRoundedUpScales) {
    const struct {
        double scale;
        const char* name;
        int up;
    } cases[] = {{1, "1", 1}, {1.5, "1.5", 2}, {2, "2", 2}, {2.5, "2.5", 3}, {3, "3", 3}, {3.5, "3.5", 4}, {4, "4", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenMetrics::scaleName(c.scale), c.name) << c.scale;
        EXPECT_EQ(ScreenMetrics::roundedUpScale(c.scale), c.up) << c.scale;
    }
}

TEST(ScreenMetrics, ApplyWritesTheConstantsThatStartUnset) {
    AppConstants::reset();
    EXPECT_FALSE(AppConstants::stageSize.has_value());
    EXPECT_FALSE(AppConstants::viewPort.has_value());
    EXPECT_DOUBLE_EQ(AppConstants::scale, 1.0);
    EXPECT_FALSE(AppConstants::isPhone || AppConstants::compactWidth || AppConstants::compactHeight ||
                 AppConstants::liteVersion);
    // An unset stage size reads as zero here.
    EXPECT_DOUBLE_EQ(AppConstants::stageWidth(), 0.0);

    ScreenMetrics::fromScreen(1280, 720).apply();
    EXPECT_DOUBLE_EQ(AppConstants::scale, 2.0);
    EXPECT_DOUBLE_EQ(AppConstants::stageWidth(), 640.0);
    EXPECT_DOUBLE_EQ(AppConstants::stageHeight(), 360.0);
    EXPECT_EQ(AppConstants::viewPort, (platform::Rectangle{0, 0, 1280, 720}));
    AppConstants::reset();
}

}  // namespace
}  // namespace vesk::app
