/*
 * Runs the real app entry in a hidden window and judges the result by the colour of single pixels.
 * launch() builds the entry, the tests move the manual clock, shoot() draws and saves a frame, and
 * at() reads from what was drawn, so a pixel check has to follow the shoot() of its state. Colours
 * are tested against broad green and gold ranges rather than exact values, which leaves room for
 * shading and smoothing. Both tests run once for each window size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainApp.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/support/TempSettings.hpp"
#include "app/view/LanguageSelection.hpp"
#include "app/view/RootView.hpp"
#include "app/view/SplashScreen.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/input/TouchProcessor.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::app {
namespace {

// The app in a hidden window on the offscreen renderer: the splash, the first-start language choice and the root
// screen drawn at 1280 x 720 and 800 x 480, checked region by region, and saved as PNG files under the build's
// screenshots/ for people to look at.
class ScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // The entry sets process-wide state, so leftovers of earlier tests are cleared before the
        // window is made.
        viewtest::resetAppState();
        settings = std::make_unique<testing::TempSettings>();
        app = viewtest::hiddenWindow(GetParam().first, GetParam().second);
        // Skipping leaves SetUp here, but TearDown still runs, with app and entry null.
        if (!app) GTEST_SKIP() << "no offscreen renderer here";
        std::filesystem::create_directories(folder());
    }
    void TearDown() override {
        // The root is disposed before the entry lets go of it, and the window is released only
        // after the entry, the pop-ups and the running animations. The viewport callback given to
        // the entry refers to the window's frame loop, so the entry must not outlast it.
        if (entry && entry->root()) entry->root()->dispose();
        entry.reset();
        platform::PopUpManager::instance().removeAllPopUps(true);
        platform::PopUpManager::instance().setRoot(nullptr);
        SelectLanguageCommand::setPresenter(nullptr);
        foundation::Injector::getInstance().reset();
        platform::Juggler::main().purge();
        app.reset();
        settings.reset();
        platform::Clock::main().reset();
        AppConstants::reset();
    }

    static std::filesystem::path folder() { return std::filesystem::path(VESK_BUILD_DIR) / "screenshots"; }

    // For the 1280 x 720 window, "splash" gives 1280x720_splash.png, so the two sizes do not
    // overwrite each other.
    std::string name(const std::string& what) const {
        return (folder() / (std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) + "_" + what +
                            ".png"))
            .string();
    }

    // Takes the content roots as a parameter so that a test can offer a single incomplete folder;
    // by default the pictures come from the build folder and the texts from the source folder.
    void launch(std::vector<std::string> roots = {std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)}) {
        auto& loop = app->frameLoop();
        MainApp::Host host;
        host.stage = app->stagePtr();
        host.overlay = std::static_pointer_cast<platform::Sprite>(loop.overlay().sharedSelf());
        // Captures the loop by reference, which holds as long as app lives.
        host.setViewport = [&loop](const platform::Rectangle& r) { loop.setViewport(r); };
        // The size is given in the window's pixels, not in stage points; at() has to convert for
        // the same reason.
        host.screenWidth = app->window().pixelWidth();
        host.screenHeight = app->window().pixelHeight();
        host.contentRoots = std::move(roots);
        entry = std::make_shared<MainApp>(host);
        entry->onAddedToStage();
    }

    // Draws a frame, saves it and gives the pixel at a point of the stage.
    void shoot(const std::string& what) {
        auto& loop = app->frameLoop();
        app->window().renderer().renderFrame(app->stage(), loop.viewport(), &loop.overlay());
        ASSERT_TRUE(app->window().renderer().saveScreenshot(name(what))) << name(what);
    }
    // Turns stage points into window pixels: multiplied by the scale, then moved by the viewport's
    // corner. At scale 2 with the viewport at 0, 0, the point (20, 180) reads pixel (40, 360). The
    // mask drops the top byte, leaving 0xRRGGBB.
    std::uint32_t at(double stageX, double stageY) {
        const auto& vp = app->frameLoop().viewport();
        const double s = AppConstants::scale;
        return app->window().renderer().readPixel(static_cast<int>(vp.x + stageX * s), static_cast<int>(vp.y + stageY * s)) &
               0xFFFFFF;
    }
    static int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
    // Green must lead red by more than 20 and also exceed blue. 0x206030 passes, with green 96
    // against red 32 and blue 48.
    static bool greenish(std::uint32_t rgb) { return channel(rgb, 8) > channel(rgb, 16) + 20 && channel(rgb, 8) > channel(rgb, 0); }
    // Strong red and green with little blue: 0xbaa934 is 186, 169, 52 and passes, yet it is not
    // greenish, since its green is below its red.
    static bool goldish(std::uint32_t rgb) { return channel(rgb, 16) > 150 && channel(rgb, 8) > 130 && channel(rgb, 0) < 110; }

    std::unique_ptr<testing::TempSettings> settings;
    std::unique_ptr<platform::Application> app;
    std::shared_ptr<MainApp> entry;
};

TEST_P(ScreenshotTest, SplashLanguageChoiceAndRootScreen) {
    launch();
    const double w = AppConstants::stageWidth(), h = AppConstants::stageHeight();
    auto& loop = app->frameLoop();

    // The splash as it is first shown, before the loading (which may take a single step here).
    ASSERT_TRUE(entry->splash() && entry->splash()->bar());
    // The clock has not moved since launch(), so the loading has not finished and the splash is
    // still whole.
    ASSERT_FALSE(entry->started());
    shoot("splash");
    EXPECT_TRUE(goldish(at(std::floor(w / 2) - 45, std::floor(h / 2)))) << std::hex << at(std::floor(w / 2) - 45, h / 2);
    EXPECT_TRUE(greenish(at(20, h / 2))) << "the baize of the background halves";

    // The first-start language choice over the busy overlay.
    while (!entry->started() && platform::Clock::main().runNext()) {
    }
    // Once the entry has started, 400 ms more let the root view's boot reach the language choice.
    platform::Clock::main().advance(400);
    LanguageSelection* panel = nullptr;
    for (const auto& child : entry->root()->children())
        if (auto* p = dynamic_cast<LanguageSelection*>(child.get())) panel = p;
    ASSERT_NE(panel, nullptr);
    shoot("language");
    // The panel is 300 x 200, so this is the middle of its width, 10 points above the lower edge
    // and clear of the rows.
    EXPECT_TRUE(greenish(at(panel->x() + 150, panel->y() + 190))) << "the panel's green background";
    // Two rows of 30 lie above the selected one, and 15 goes to its middle: 10 + 60 + 15 puts the
    // point 85 below the panel's top.
    EXPECT_TRUE(goldish(at(panel->x() + 60, panel->y() + 5 + 5 + 2 * 30 + 15))) << "the selected row, Latviešu";

    // The root screen once English is chosen.
    platform::TouchProcessor touches(app->stagePtr());
    auto* english = panel->list()->itemToItemRenderer(1);
    ASSERT_NE(english, nullptr);
    auto tap = [&touches](const platform::DisplayObject& o) {
        // Bounds are taken without a target space, and the touch goes to their centre; beginning
        // and ending at one point makes it a tap and not a drag.
        const auto r = o.getBounds(nullptr);
        touches.touchBegan(1, r.x + r.width / 2, r.y + r.height / 2);
        touches.touchEnded(1, r.x + r.width / 2, r.y + r.height / 2);
    };
    tap(*english);
    tap(*panel->confirm());
    // Long enough for the rest of the start-up and for the splash to leave, both of which are
    // asserted before the picture is taken.
    platform::Clock::main().advance(10000);
    ASSERT_TRUE(entry->root()->startUpComplete());
    ASSERT_FALSE(entry->splash());
    shoot("root");
    const auto& logo = *entry->root()->logo();
    // The other point is bare background near the bottom edge; equal colours would mean that
    // nothing was drawn where the logo belongs.
    EXPECT_NE(at(logo.x() + logo.width() / 2, logo.y() + logo.height() / 2), at(w / 2, h - 10)) << "the logo shows";
    EXPECT_TRUE(greenish(at(w / 4, h / 2))) << "no busy overlay over the baize";
    (void)loop;
}

TEST_P(ScreenshotTest, AFailedStartUpStepIsExplainedOnScreen) {
    // The app's content without its style sheets.
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time apart. Leftovers are removed
    // first, because partialContent() cannot copy over files or make a link that already exist.
    const fs::path folder = fs::temp_directory_path() / ("vesk-shot-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    viewtest::partialContent(folder, {"language", "config", "fonts"});
    // A stored language keeps the boot from waiting at the choice, so it reaches the step that
    // fails.
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "lv");
    // Only this folder is offered; with the default roots the style sheets would be found in the
    // source tree.
    launch({folder.string()});
    // Frame by frame, as the loop turns: the loading takes a step a frame.
    for (int i = 0; i < 1000 && !entry->root()->failureView(); ++i) platform::Clock::main().advance(16);
    platform::Clock::main().advance(1000);  // the splash goes
    // Removed before the assertions, as a failed ASSERT leaves the test at once.
    fs::remove_all(folder);
    ASSERT_TRUE(entry->root()->failureView());
    shoot("failure");
    const double w = AppConstants::stageWidth(), h = AppConstants::stageHeight();
    EXPECT_TRUE(greenish(at(std::floor(w / 2), std::floor(h / 2) - 2))) << "the message panel";
    // The other test finds green baize near this edge; here the cover must hide it.
    EXPECT_FALSE(greenish(at(10, h / 2))) << "the dark cover around it";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest, ::testing::Values(std::pair{1280, 720}, std::pair{800, 480}),
                         [](const auto& screen) {
                             // Gives the tests readable names such as 1280x720 in place of an
                             // index.
                             return std::to_string(screen.param.first) + "x" + std::to_string(screen.param.second);
                         });

}  // namespace
}  // namespace vesk::app
