/*
 * Starts the whole app in a hidden window, opens the short rules pop-up over it and checks the
 * drawn result, once for each listed pair of window size and language. The fixture puts temporary
 * settings in place and makes the window; the test then stores the language, builds the app on
 * that window's stage and drives the clock by hand until start-up is complete. Only after that is
 * the pop-up shown, one frame rendered and saved as a picture, and pixels and bounds compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MainApp.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/support/TempSettings.hpp"
#include "app/view/RootView.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/Install.hpp"
#include "screens/info/MiniRulesPopup.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::info {
namespace {

struct Shot {
    int width, height;
    const char* language;
};

// The short rules over the main menu in a hidden window on the offscreen renderer, drawn in every language at
// 1280 x 720 and at 800 x 480 as a phone, checked region by region and saved under the build's screenshots/.
class MiniRulesScreenshotTest : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        app::viewtest::resetAppState();
        screens::install();
        settings = std::make_unique<app::testing::TempSettings>();
        window = app::viewtest::hiddenWindow(GetParam().width, GetParam().height);
        // A missing renderer fails the run under CI, where a skip could pass unnoticed; elsewhere
        // the test is skipped. Both macros return from SetUp.
        if (!window) {
            if (testing::underCi()) FAIL() << "no offscreen renderer under CI";
            GTEST_SKIP() << "no offscreen renderer here";
        }
        std::filesystem::create_directories(std::filesystem::path(VESK_BUILD_DIR) / "screenshots");
    }
    // Runs after a skipped or failed SetUp too, so popup and entry may be null. The pop-up and the
    // app's root are disposed first, while the window and the injector are still there.
    void TearDown() override {
        if (popup) {
            platform::PopUpManager::instance().removePopUp(popup.get(), false);
            popup->dispose();
        }
        if (entry && entry->root()) entry->root()->dispose();
        entry.reset();
        platform::PopUpManager::instance().removeAllPopUps(true);
        platform::PopUpManager::instance().setRoot(nullptr);
        app::RootView::clearProvided();
        foundation::Injector::getInstance().reset();
        platform::Juggler::main().purge();
        window.reset();
        settings.reset();
        platform::Clock::main().reset();
        app::AppConstants::reset();
    }

    // Colour of the drawn pixel at a stage point, without the top eight bits. With a scale of 2
    // and a viewport starting at 10, stage x 5 reads pixel column 10 + 5 * 2 = 20; fractions are
    // cut off.
    std::uint32_t at(double stageX, double stageY) {
        const auto& vp = window->frameLoop().viewport();
        const double s = app::AppConstants::scale;
        return window->window().renderer().readPixel(static_cast<int>(vp.x + stageX * s),
                                                     static_cast<int>(vp.y + stageY * s)) &
               0xFFFFFF;
    }

    std::unique_ptr<app::testing::TempSettings> settings;
    std::unique_ptr<platform::Application> window;
    std::shared_ptr<app::MainApp> entry;
    std::shared_ptr<MiniRulesPopup> popup;
};

TEST_P(MiniRulesScreenshotTest, TheTrumpOrderAndCardValuesSideBySide) {
    const Shot& shot = GetParam();
    settings->store(app::SelectLanguageCommand::SETTINGS_KEY, shot.language);
    auto& loop = window->frameLoop();
    app::MainApp::Host host;
    host.stage = window->stagePtr();
    host.overlay = std::static_pointer_cast<platform::Sprite>(loop.overlay().sharedSelf());
    // The captured reference is to the window's own frame loop, not to a local, so it stays valid
    // after the test body; TearDown releases entry before window.
    host.setViewport = [&loop](const platform::Rectangle& r) { loop.setViewport(r); };
    host.screenWidth = window->window().pixelWidth();
    host.screenHeight = window->window().pixelHeight();
    host.phone = shot.width == 800;
    host.contentRoots = {std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)};
    entry = std::make_shared<app::MainApp>(host);
    entry->onAddedToStage();
    // Frame by frame, as the loop turns: the loading takes a step a frame.
    for (int i = 0; i < 2000 && !(entry->root() && entry->root()->startUpComplete()); ++i) {
        // At 16 ms a turn the 2000 turns allow 32 seconds of clock time; a start-up that has not
        // finished by then fails the assertion below.
        platform::Clock::main().advance(16);
    }
    ASSERT_TRUE(entry->root() && entry->root()->startUpComplete());

    popup = std::make_shared<MiniRulesPopup>();
    popup->show(host.phone);
    platform::Clock::main().advance(2000);
    ASSERT_NE(popup->page(), nullptr);
    // Drawn by hand once the clock has moved on, so the saved picture and the pixels read by at()
    // come from the same frame.
    window->window().renderer().renderFrame(window->stage(), loop.viewport(), &loop.overlay());
    const std::string file = (std::filesystem::path(VESK_BUILD_DIR) / "screenshots" /
                              (std::to_string(shot.width) + "x" + std::to_string(shot.height) + "_mini_rules_" +
                               shot.language + ".png"))
                                 .string();
    ASSERT_TRUE(window->window().renderer().saveScreenshot(file)) << file;

    // The frame stands at the top left; the separating line is lighter than the frame beside it.
    const auto& page = *popup->page();
    const platform::Rectangle lineBox = page.line()->getBounds(nullptr);
    const std::uint32_t line = at(lineBox.x + 0.5, lineBox.y + lineBox.height / 2);
    const std::uint32_t beside = at(lineBox.x - 4, lineBox.y + lineBox.height / 2);
    // Only the lowest eight bits are compared, and strictly, so equal values at both points fail.
    EXPECT_GT(line & 0xFF, beside & 0xFF) << std::hex << line << " " << beside;
    EXPECT_EQ(popup->x(), 5.0);
    EXPECT_EQ(popup->y(), 5.0);
    EXPECT_LE(popup->x() + popup->actualWidth(), app::AppConstants::stageWidth());
    EXPECT_LE(popup->y() + popup->actualHeight(), app::AppConstants::stageHeight());
}

INSTANTIATE_TEST_SUITE_P(Screens, MiniRulesScreenshotTest,
                         ::testing::Values(Shot{1280, 720, "lv"}, Shot{1280, 720, "en"}, Shot{1280, 720, "de"},
                                           Shot{1280, 720, "ru"}, Shot{800, 480, "lv"}, Shot{800, 480, "en"},
                                           Shot{800, 480, "de"}, Shot{800, 480, "ru"}),
                         [](const ::testing::TestParamInfo<Shot>& s) {
                             // Gives names such as 800x480_lv; GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique.
                             return std::to_string(s.param.width) + "x" + std::to_string(s.param.height) + "_" +
                                    s.param.language;
                         });

}  // namespace
}  // namespace vesk::screens::info
