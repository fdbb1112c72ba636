#pragma once

// Fixtures of the shell's view tests: the shell's services over a content folder on the manual clock, a settings
// store in a temporary folder, a stage with touches delivered by the platform's touch processor, and a text
// renderer with fixed metrics standing in for the text engine (8 points a letter, 16 points a line).

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainApp.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/support/ShellFixture.hpp"
#include "app/support/TempSettings.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/TouchProcessor.hpp"
#include "platform/native/Application.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::app::viewtest {

// Text with fixed metrics: 8 points per letter (a multi-byte letter counts once), 16 per line.
class FixedTextRenderer : public platform::BaseTextRenderer {
public:
    static constexpr double LETTER = 8.0;
    static constexpr double LINE = 16.0;

    platform::Point measureTextOf(const std::string& s, double maxWidth) override {
        std::size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
        if (n == 0 || !textFormat()) return {0.0, 0.0};
        const double full = LETTER * static_cast<double>(n);
        if (!std::isfinite(maxWidth) || full <= maxWidth) return {full, LINE};
        const double perLine = std::max(1.0, std::floor(maxWidth / LETTER));
        return {perLine * LETTER, std::ceil(static_cast<double>(n) / perLine) * LINE};
    }

protected:
    void layoutText(double, double) override {}
};

// The process-wide state that the app's entry sets, back as at the start: the service registry, the animation
// clock, the manual clock and the app's metrics.
inline void resetAppState() {
    foundation::Injector::getInstance().reset();
    platform::Juggler::main().purge();
    platform::Clock::main().reset();
    AppConstants::reset();
    VeskInfo::IS_TUTORIAL = false;
}

// The app's source folder, whose content/ holds the text content.
inline std::filesystem::path contentRoot() { return std::filesystem::path(VESK_SOURCE_DIR); }

// Makes `folder` a content folder of its own: the named folders of the app's text content, copied, and the
// pictures that the build rasterised, linked. The program reads one folder, so a part left out is missing.
inline void partialContent(const std::filesystem::path& folder, const std::vector<std::string>& kept) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "content");
    for (const auto& part : kept) {
        fs::copy(contentRoot() / "content" / part, folder / "content" / part, fs::copy_options::recursive);
    }
    fs::create_directory_symlink(fs::path(VESK_BUILD_DIR) / "content" / "img", folder / "content" / "img");
}

// An asset manager at scale 1 over the app's real content: the pictures that the build rasterised, the text
// content of the source tree.
inline std::shared_ptr<platform::AssetManager> appContent(double scale = 1.0) {
    return std::make_shared<platform::AssetManager>(
        scale, std::vector<std::string>{std::string(VESK_BUILD_DIR), std::string(VESK_SOURCE_DIR)});
}

// A hidden window of that size with the app's renderer, for tests that draw for real; null where this machine
// cannot make one (the caller skips, and under CI fails).
inline std::unique_ptr<platform::Application> hiddenWindow(int width, int height) {
    platform::Application::Options options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return platform::Application::create(options);
}

// The app's content as start-up loads it at the current metrics (of the lite edition when `lite`), with the
// textures drawn at run time.
inline std::shared_ptr<platform::AssetManager> loadedAppContent(bool lite = false) {
    auto assets = appContent(AppConstants::scale);
    MainApp::queueContent(*assets, AppConstants::scale, lite);
    bool done = false;
    assets->loadQueue([&done](double ratio) { done = done || ratio == 1.0; });
    while (!done && platform::Clock::main().runNext()) {
    }
    MainApp::addDynamicAssets(*assets);
    return assets;
}

// The shell's services, a stage of the given size in points at scale 1, fixed text metrics, touches and a
// settings store in a temporary folder.
class ViewFixture : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        platform::Juggler::main().purge();
        registerFonts();
        platform::BaseTextRenderer::globalFactory = [] { return std::make_shared<FixedTextRenderer>(); };
        settings = std::make_unique<testing::TempSettings>();
        useStage(640, 360);
    }

    void TearDown() override {
        platform::PopUpManager::instance().removeAllPopUps(true);
        platform::PopUpManager::instance().setRoot(nullptr);
        touches.reset();
        if (stage) stage->dispose();
        stage.reset();
        settings.reset();
        platform::BaseTextRenderer::globalFactory = nullptr;
        platform::Juggler::main().purge();
        AppConstants::reset();
        // Set by the main menu's tutorial button for the app's life.
        VeskInfo::IS_TUTORIAL = false;
        ShellFixture::TearDown();
    }

    // The app's four fonts, once per process (the theme's text renderer draws with them).
    static void registerFonts() {
        static const bool done = [] {
            platform::FontRegistry::main().registerFolder((contentRoot() / "content/fonts").string());
            return true;
        }();
        (void)done;
    }

    // A new stage of that size; the app's metrics say the same.
    void useStage(double width, double height, bool phone = false) {
        if (stage) stage->dispose();
        stage = std::make_shared<platform::Stage>(width, height);
        touches = std::make_unique<platform::TouchProcessor>(stage);
        AppConstants::stageSize = platform::Rectangle(0, 0, width, height);
        AppConstants::scale = 1.0;
        AppConstants::isPhone = phone;
        AppConstants::compactWidth = phone;
        AppConstants::compactHeight = phone;
    }

    // The app's content as start-up loads it (loadedAppContent), handed to the asset service.
    void useAppContent() {
        assets = loadedAppContent();
        assetsController()->addAssets(assets);
    }

    // The app's content and the app's theme over it and the style service.
    void useThemedAppContent() {
        useAppContent();
        VeskThemeBase::install(1, 4, nullptr, assets, style());
    }

    // A new sprite on the stage as the pop-up manager's root.
    std::shared_ptr<platform::Sprite> usePopUpRoot() {
        auto root = std::make_shared<platform::Sprite>();
        stage->addChild(root);
        platform::PopUpManager::instance().setRoot(root);
        return root;
    }

    // Lets ten seconds pass on the clock: loads, boots and slides end (the busy overlay's blinking never does).
    static void settle() {
        // Frame by frame: the asset queue takes one step a frame, as long as a real-time budget allows.
        for (int i = 0; i < 625; ++i) platform::Clock::main().advance(16.0);
    }

    // Lets the next frame come: validation passes and tweens move on by `ms`.
    static void frame(double ms = 0.0) { platform::Clock::main().advance(ms); }

    // A tap at the centre of an object, as the platform delivers it.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle r = object.getBounds(nullptr);
        tapAt(r.x + r.width / 2.0, r.y + r.height / 2.0);
    }
    void tapAt(double x, double y) {
        touches->touchBegan(1, x, y);
        touches->touchEnded(1, x, y);
    }

    std::unique_ptr<testing::TempSettings> settings;
    std::shared_ptr<platform::Stage> stage;
    std::unique_ptr<platform::TouchProcessor> touches;
};

}  // namespace vesk::app::viewtest
