#pragma once

// Fixtures of the game screen's screenshot tests: the game screen's fixture drawn for real on the offscreen
// renderer, at a screen size and as a phone or not, with the lite edition's content at that size's scale, the
// app's theme and fonts and real text; frames are saved under the build's screenshots/.


#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainApp.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/support/KeepLoadedLibraries.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::testing {

// A screen to draw on: its size in pixels and whether it is a phone.
struct Screen {
    int width, height;
    bool phone;
};

// The test name of a screen, "1280x720".
inline std::string screenName(const ::testing::TestParamInfo<Screen>& screen) {
    return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
}

class DrawnScreenFixture : public GameScreenFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        app = app::viewtest::hiddenWindow(GetParam().width, GetParam().height);
        if (!app) {
            if (underCi()) FAIL() << "no offscreen renderer under CI";
            GTEST_SKIP() << "no offscreen renderer here";
        }
        platform::test::keepLoadedLibraries();
        // Real text, drawn with the app's fonts.
        platform::BaseTextRenderer::globalFactory = nullptr;
        const auto metrics = app::ScreenMetrics::fromScreen(GetParam().width, GetParam().height, GetParam().width,
                                                            GetParam().height, false);
        useStage(metrics.stageSize.width, metrics.stageSize.height, GetParam().phone);
        app::AppConstants::scale = metrics.scale;
        assets = app::viewtest::loadedAppContent(true);
        assetsController()->addAssets(assets);
        app::VeskThemeBase::install(metrics.scale, 4, nullptr, assets, style());
        std::filesystem::create_directories(folder());
    }
    void TearDown() override {
        GameScreenFixture::TearDown();
        app.reset();
    }

    static std::filesystem::path folder() { return std::filesystem::path(VESK_BUILD_DIR) / "screenshots"; }
    // Where a frame of that name and language goes: "1280x720_<what>_<language>.png".
    std::string shotName(const std::string& what, const std::string& language) const {
        return (folder() / (std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "_" + what +
                            "_" + language + ".png"))
            .string();
    }
    // Lets the frame come and draws the stage.
    void draw() {
        frame();
        app->window().renderer().renderFrame(*stage, {0, 0, double(GetParam().width), double(GetParam().height)});
    }
    // Draws the stage and saves the frame.
    void save(const std::string& what, const std::string& language) {
        draw();
        ASSERT_TRUE(app->window().renderer().saveScreenshot(shotName(what, language))) << shotName(what, language);
    }
    // The colour at a stage point of the last frame drawn.
    std::uint32_t at(double x, double y) {
        const double s = app::AppConstants::scale;
        return app->window().renderer().readPixel(static_cast<int>(x * s), static_cast<int>(y * s)) & 0xFFFFFF;
    }
    static int ch(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
    static bool baize(std::uint32_t c) { return ch(c, 8) > ch(c, 16) + 15 && ch(c, 8) > ch(c, 0); }

    std::unique_ptr<platform::Application> app;
};

}  // namespace vesk::screens::testing
