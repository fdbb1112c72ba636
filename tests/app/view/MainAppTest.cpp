/*
 * Starts the whole application entry against a host made of a plain stage, an overlay sprite and
 * recording callbacks, and follows it from screen size to started root view. onAddedToStage()
 * works out scale and viewport and shows the splash, the content then loads in steps run by the
 * main clock, and the splash goes after a delay. The tests turn that clock by hand, so each stage
 * of the start can be examined in between. Scale, stage size and services are global state, which
 * is why the fixture resets it around each test.
 */
#include "app/MainApp.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/commands/SelectLanguageCommand.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/NativeEventController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/PreloaderEvent.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/support/TempSettings.hpp"
#include "app/view/RootView.hpp"
#include "app/view/FontNotice.hpp"
#include "app/view/SplashScreen.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::app {
namespace {

class MainAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application constants and the services are global, so values left by an earlier test
        // would show up here. TearDown resets them again for whatever runs next.
        viewtest::resetAppState();
        settings = std::make_unique<testing::TempSettings>();
        // The language is stored before any launch, in settings that exist only for the duration
        // of the test.
        settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    }
    void TearDown() override {
        // The root view goes before the entry that holds it, then the pop-ups, and the stage last.
        // The checks for null are needed because a test may never launch anything, as the one
        // about the advertisement halves does.
        if (entry && entry->root()) entry->root()->dispose();
        entry.reset();
        platform::PopUpManager::instance().removeAllPopUps(true);
        platform::PopUpManager::instance().setRoot(nullptr);
        if (host.stage) host.stage->dispose();
        settings.reset();
        SelectLanguageCommand::setPresenter(nullptr);
        viewtest::resetAppState();
    }

    // The entry on a screen of that size, on the stage.
    void launch(double width, double height, bool phone = false, bool desktop = true,
                std::vector<std::string> roots = {std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)}) {
        // Tests that loop over cases launch several times. The previous root view is disposed and
        // the injector reset first, so that the services looked up afterwards belong to the new
        // entry.
        if (entry && entry->root()) entry->root()->dispose();
        foundation::Injector::getInstance().reset();
        // Starts from an empty host, so no callback of an earlier launch remains. afterNextFrame
        // stays unset here, and the splash pictures are then already present when launch()
        // returns.
        host = MainApp::Host{};
        host.stage = std::make_shared<platform::Stage>(width, height);
        host.overlay = std::make_shared<platform::Sprite>();
        host.setViewport = [this](const platform::Rectangle& r) { viewport = r; };
        host.screenWidth = width;
        host.screenHeight = height;
        host.phone = phone;
        host.desktop = desktop;
        host.setRendering = [this](bool on) { rendering.push_back(on); };
        host.contentRoots = std::move(roots);
        entry = std::make_shared<MainApp>(host);
        // This call begins the start-up, so all host fields must be filled in before it.
        entry->onAddedToStage();
    }

    std::unique_ptr<testing::TempSettings> settings;
    MainApp::Host host;
    std::shared_ptr<MainApp> entry;
    platform::Rectangle viewport;
    std::vector<bool> rendering;
};

TEST_F(MainAppTest, TheScreenSizeGivesTheScaleFactorStageAndViewport) {
    // The stage is the screen divided by the scale and rounded down, and the viewport is that
    // stage times the scale. For 800x480 at 1.5, 800 / 1.5 = 533.3 gives 533, and 533 * 1.5 =
    // 799.5 leaves half a pixel unused. The 400x300 screen keeps a stage of 480x320 at scale 1: it
    // is shrunk to the width of 400, becomes 266.7 high and is centred vertically at 150 - 133.3 =
    // 16.7.
    const struct {
        double w, h;
        double scale;
        double stageW, stageH;
        platform::Rectangle viewport;
        int half;
    } cases[] = {
        {1280, 720, 2, 640, 360, {0, 0, 1280, 720}, 2},
        {800, 480, 1.5, 533, 320, {0, 0, 799.5, 480}, 2},
        {1024, 600, 1.5, 682, 400, {0, 0, 1023, 600}, 2},
        {854, 480, 1.5, 569, 320, {0, 0, 853.5, 480}, 2},
        {400, 300, 1, 480, 320, {0, 150 - 400.0 / 480 * 320 / 2, 400, 400.0 / 480 * 320}, 1},
        {1280, 1024, 3, 426, 341, {0, 0, 1278, 1023}, 3},
    };
    for (const auto& c : cases) {
        launch(c.w, c.h);
        EXPECT_TRUE(AppConstants::liteVersion);
        EXPECT_EQ(AppConstants::scale, c.scale) << c.w << "x" << c.h;
        ASSERT_TRUE(AppConstants::stageSize);
        EXPECT_EQ(*AppConstants::stageSize, (platform::Rectangle{0, 0, c.stageW, c.stageH})) << c.w << "x" << c.h;
        EXPECT_EQ(*AppConstants::viewPort, c.viewport) << c.w << "x" << c.h;
        EXPECT_EQ(viewport, c.viewport) << c.w << "x" << c.h << ": the renderer draws there";
        EXPECT_EQ(host.stage->stageWidth(), c.stageW);
        EXPECT_EQ(host.stage->stageHeight(), c.stageH);
        EXPECT_FALSE(AppConstants::isPhone);
        // The splash shows the background halves of the rounded-up scale, scaled to the stage height; their
        // pixels are as high as the picture is shown, so that they are drawn texel for pixel, and each holds
        // only the half of the stage it covers.
        ASSERT_TRUE(entry->splash());
        ASSERT_TRUE(entry->splash()->bgLeft()) << c.w << "x" << c.h;
        const auto& half = *entry->splash()->bgLeft()->texture();
        // With scale 1.5 the halves are those of 2x, so the height in points is 400 * 2 / 1.5 =
        // 533.3, although the stage is only 320 points high.
        EXPECT_NEAR(half.height(), 400.0 * c.half / c.scale, 1e-9) << c.w << "x" << c.h << ": the file's size in points";
        EXPECT_NEAR(half.nativeHeight(), std::round(c.viewport.height), 1e-6) << c.w << "x" << c.h;
        // Half of a viewport of 799.5 is 399.75, which rounds up to 400 pixels, so that the half
        // leaves no gap at its edge.
        EXPECT_EQ(half.source()->pixelWidth(), static_cast<int>(std::ceil(c.viewport.width / 2))) << c.w << "x" << c.h;
        EXPECT_EQ(entry->splash()->bgRight()->texture()->source()->pixelWidth(), half.source()->pixelWidth());
        // Let go after upload, they are made again from the file at that same size (a lost GPU context).
        const auto source = half.source();
        const std::size_t size = source->pixels().size();
        ASSERT_TRUE(source->canReload());
        source->releasePixels();
        // Asking for the pixels after their release makes the source load them again. An equal
        // count shows that the reload repeats the reduced size and not the full size of the file.
        EXPECT_EQ(source->pixels().size(), size) << c.w << "x" << c.h;
        EXPECT_EQ(size, static_cast<std::size_t>(source->pixelWidth()) * static_cast<std::size_t>(source->pixelHeight()));
        EXPECT_DOUBLE_EQ(entry->splash()->bgLeft()->height(), c.stageH);
        // Both halves meet at the stage centre rounded down, for a width of 533 at 266. Using the
        // same value for both leaves neither a gap nor an overlap.
        EXPECT_DOUBLE_EQ(entry->splash()->bgLeft()->x() + entry->splash()->bgLeft()->width(), std::floor(c.stageW / 2));
        EXPECT_DOUBLE_EQ(entry->splash()->bgRight()->x(), std::floor(c.stageW / 2));
    }
}

TEST_F(MainAppTest, MissingFontsAreNamedOnScreenAndOnStandardError) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto empty = std::filesystem::temp_directory_path() / ("vesk_nofonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    ::testing::internal::CaptureStderr();
    // The empty folder is the only content root, so none of the font files can be found.
    launch(1280, 720, false, true, {empty.string()});
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The folder is removed before the first assertion, since a failing ASSERT would leave the
    // test and skip the cleanup.
    std::filesystem::remove_all(empty);

    const auto& notice = entry->fontNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->parent(), host.overlay.get());
    for (const char* file : {"ArbutusSlab-Regular.ttf", "Amarante-Regular.ttf", "Philosopher-Regular.ttf",
                             "PTSerif-Regular.ttf"}) {
        EXPECT_NE(notice->text().find(file), std::string::npos) << notice->text();
        EXPECT_NE(err.find(file), std::string::npos) << err;
    }
    // The stand-in family is named, and the strip lies whole on the stage.
    EXPECT_NE(notice->text().find(platform::FontRegistry::main().fallbackFamily()), std::string::npos);
    const auto bounds = notice->getBounds(notice->parent());
    // The screen of 1280x720 has scale 2, so the stage bounds checked here are 640 by 360 points.
    EXPECT_GE(bounds.x, 0);
    EXPECT_LE(bounds.x + bounds.width, 640);
    EXPECT_LE(bounds.y + bounds.height, 360);
    // Guards against a notice that holds the right string but lays out no visible text.
    EXPECT_GT(notice->field()->textWidth(), 100);
}

TEST_F(MainAppTest, WithAllFontsThereNoNoticeIsShown) {
    // The default roots are the build and the source folder, and between them they supply all the
    // fonts.
    launch(1280, 720);
    EXPECT_FALSE(entry->fontNotice());
}

TEST_F(MainAppTest, OnlyTheLiteEditionHasTheAdvertisementHalvesDecodedWhenFirstAskedFor) {
    const std::vector<std::string> roots = {std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)};
    platform::AssetManager full(1.5, roots), lite(1.5, roots);
    // queueContent() is static and fills a given asset manager, so both editions can be compared
    // side by side without launching the application.
    MainApp::queueContent(full, 1.5, false);
    MainApp::queueContent(lite, 1.5, true);
    // Nothing shows them at start: they are not part of the start-up queue.
    EXPECT_EQ(lite.numQueuedAssets(), full.numQueuedAssets());
    EXPECT_TRUE(full.getTextureNames("ad_").empty());
    // The names are known before any picture is decoded. The lite edition can therefore list two
    // more textures while its queue is no longer than the other.
    EXPECT_EQ(lite.getTextureNames("ad_"), (std::vector<std::string>{"ad_2x_left", "ad_2x_right"}));
    auto ad = lite.getTexture("ad_2x_right");
    ASSERT_TRUE(ad) << "decoded on request, the halves of 2x at 1.5";
    EXPECT_EQ(ad->scale(), 1.5);
    EXPECT_EQ(lite.getTexture("ad_2x_right"), ad) << "and once";
    ::testing::internal::CaptureStderr();
    bool done = false;
    // The flag stays set once a ratio of 1 has been reported, whatever is reported later.
    full.loadQueue([&done](double ratio) { done = done || ratio == 1.0; });
    // Loading proceeds through calls scheduled on the clock. The loop also ends when nothing is
    // scheduled any more, so a stalled load makes the checks below fail and does not hang the
    // test.
    while (!done && platform::Clock::main().runNext()) {
    }
    ::testing::internal::GetCapturedStderr();
    // At 1.5 the textures come from the folder 1.5x and the background halves are those of 2x.
    ASSERT_TRUE(full.getTexture("button"));
    EXPECT_EQ(full.getTexture("button")->scale(), 1.5);
    EXPECT_TRUE(full.getTexture("bg_2x_left"));
    EXPECT_TRUE(full.getTexture("bg_2x_right"));
    EXPECT_TRUE(full.getXml("card_config"));
}

TEST_F(MainAppTest, TheContentLoadsAfterTheSplashIsShownAndTheSplashPicturesAreDecodedOnce) {
    // Collects the callbacks that the entry wants run after the next frame. The test calls them
    // itself and so decides when a frame counts as shown.
    std::vector<std::function<void()>> afterFrame;
    foundation::Injector::getInstance().reset();
    // The host is filled by hand because launch() does not set afterNextFrame, on which this test
    // depends.
    host = MainApp::Host{};
    host.stage = std::make_shared<platform::Stage>(1280, 720);
    host.overlay = std::make_shared<platform::Sprite>();
    host.screenWidth = 1280;
    host.screenHeight = 720;
    host.contentRoots = {std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)};
    host.afterNextFrame = [&afterFrame](std::function<void()> fn) { afterFrame.push_back(std::move(fn)); };
    entry = std::make_shared<MainApp>(host);
    entry->onAddedToStage();
    ASSERT_TRUE(entry->splash());
    EXPECT_FALSE(entry->splash()->bgLeft()) << "the first picture is the stage's black";
    EXPECT_FALSE(entry->assets());
    ASSERT_EQ(afterFrame.size(), 1u);
    // The list is emptied before the callback runs, because the callback appends the next one to
    // the same list. The clear() is needed as well, since a moved-from vector has no guaranteed
    // content.
    auto next = std::move(afterFrame);
    afterFrame.clear();
    next.front()();
    ASSERT_TRUE(entry->splash()->inited() && entry->splash()->bgLeft() && entry->splash()->bgRight());
    EXPECT_FALSE(entry->assets()) << "nothing loads before the splash's pictures have been shown";
    // Runs everything the clock has scheduled. That the assets are still missing afterwards shows
    // that loading waits for the frame callback and not for a timer.
    while (platform::Clock::main().runNext()) {
    }
    EXPECT_FALSE(entry->assets());
    ASSERT_EQ(afterFrame.size(), 1u);
    afterFrame.front()();
    ASSERT_TRUE(entry->assets());
    // Pointer equality proves that the asset manager took over the textures of the splash. A
    // second decoding would give equal pictures in different objects.
    EXPECT_EQ(entry->assets()->getTexture("bg_2x_left"), entry->splash()->bgLeft()->texture());
    EXPECT_EQ(entry->assets()->getTexture("bg_2x_right"), entry->splash()->bgRight()->texture());
    ::testing::internal::CaptureStderr();
    while (!entry->started() && platform::Clock::main().runNext()) {
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(entry->started());
}

TEST_F(MainAppTest, ThePhoneFlagSetsTheCompactLayouts) {
    // The screen is the same size as in the first case of the scale test, so the compact layouts
    // here come from the flag and not from a small screen.
    launch(1280, 720, true);
    EXPECT_TRUE(AppConstants::isPhone);
    EXPECT_TRUE(AppConstants::compactWidth);
    EXPECT_TRUE(AppConstants::compactHeight);
}

TEST_F(MainAppTest, TheSplashBarGrowsWithTheLoadingThenTheRootViewStartsAndTheSplashGoes) {
    // At 800x480 the stage is 533x320, and its centre rounds down to (266, 160). The bar's
    // background starts 50 to the left of it and 10 above.
    launch(800, 480);
    auto splash = entry->splash();
    ASSERT_TRUE(splash->inited());
    ASSERT_TRUE(splash->bar());
    EXPECT_EQ(splash->bar()->imageWidth(), 20) << "the fill starts at 20 points";
    EXPECT_EQ(splash->barBackground()->x(), 266 - 50);
    EXPECT_EQ(splash->barBackground()->y(), 160 - 10);
    EXPECT_TRUE(host.overlay->contains(splash.get()));

    std::vector<double> widths;
    while (!entry->started() && platform::Clock::main().runNext()) widths.push_back(splash->bar()->imageWidth());
    ASSERT_TRUE(entry->started());
    // Equal neighbours are allowed, because many clock steps load nothing new. Only a bar that
    // shrinks fails.
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(splash->bar()->imageWidth(), 100);

    // Handed over: the asset service holds the loaded assets with the textures drawn at run time.
    auto assets = foundation::Injector::getInstance().injectById<AssetsController>(AssetsController::ID);
    ASSERT_TRUE(assets && assets->assets());
    EXPECT_EQ(assets->assets(), entry->assets());
    EXPECT_TRUE(entry->assets()->getTexture("alert_background"));
    EXPECT_TRUE(entry->assets()->getTexture("logo"));
    EXPECT_EQ(entry->assets()->getTexture("logo")->scale(), 1.5) << "from the folder 1.5x";
    EXPECT_TRUE(entry->assets()->getTexture("bg_2x_left"));
    EXPECT_TRUE(entry->assets()->getXml("card_config") || entry->root()->startUpComplete());

    // Checks the limit on both sides: one millisecond before the delay the splash is still held,
    // and at the exact delay it is gone. The local pointer keeps the splash object alive, so the
    // overlay can still be asked about it afterwards.
    platform::Clock::main().advance(MainApp::SPLASH_REMOVE_MS - 1);
    EXPECT_TRUE(entry->splash());
    platform::Clock::main().advance(1);
    EXPECT_FALSE(entry->splash());
    EXPECT_FALSE(host.overlay->contains(splash.get()));

    platform::Clock::main().advance(10000);
    EXPECT_TRUE(entry->root()->startUpComplete());
}

TEST_F(MainAppTest, OnADeviceActivationRestartsTheRendererAndRefreshesTheBusyOverlay) {
    // Each case lists what the host's rendering callback and the native event relay must have
    // received after one deactivation followed by one activation.
    const struct {
        bool desktop;
        std::vector<bool> rendering;
        std::vector<std::string> relayed;
    } cases[] = {
        {false, {false, true}, {"deactivate", "activate"}},
        // Deactivating the window of a desktop system stops nothing.
        {true, {}, {}},
    };
    for (const auto& c : cases) {
        launch(1280, 720, false, c.desktop);
        // Drops whatever the launch itself reported, so that only the two events below are
        // compared.
        rendering.clear();
        std::vector<std::string> relayed;
        // Services are looked up again in each round, because launch() resets the injector and
        // those of the previous round no longer belong to the running entry.
        auto native = foundation::Injector::getInstance().injectById<NativeEventController>(NativeEventController::ID);
        native->dispatcher()->add("relay", [&](const std::string&, platform::Object*, const platform::Data& data) {
            relayed.push_back(dataCast<std::string>(data));
        });
        auto busy = foundation::Injector::getInstance().injectById<PreloaderController>(PreloaderController::ID);
        int hideDirect = 0;
        busy->dispatcher()->add("count", [&](const std::string& id, platform::Object*, const platform::Data&) {
            if (id == PreloaderEvent::HIDE_DIRECT) ++hideDirect;
        });
        host.stage->dispatchEventWith(platform::Event::DEACTIVATE);
        host.stage->dispatchEventWith(platform::Event::ACTIVATE);
        EXPECT_EQ(rendering, c.rendering) << c.desktop;
        EXPECT_EQ(relayed, c.relayed) << c.desktop;
        EXPECT_EQ(hideDirect, c.desktop ? 0 : 1) << "with no busy id held the overlay hides at once";

        // An activation while a busy id is held leaves the overlay shown.
        busy->addPreloadItem("create_game");
        // The count stays where the first activation left it, at 1 on a device, because the held
        // id prevents the overlay from being hidden.
        host.stage->dispatchEventWith(platform::Event::ACTIVATE);
        EXPECT_EQ(hideDirect, c.desktop ? 0 : 1);
        busy->removePreloadItem("create_game");
    }
}

}  // namespace
}  // namespace vesk::app
