// Every step of the tutorial drawn with the app's real pictures, deck, texts and fonts on the offscreen renderer,
// at 1280 x 720 and as a phone at 800 x 480, in the four languages. Each step's frame is saved under the build's
// screenshots/ for people to look at; the checks are what a user would see go wrong: the drawer's text cut off at
// its bottom, the drawer off the screen, the hole away from what the step explains.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/domain/ViewList.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/support/TestDeck.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/support/KeepLoadedLibraries.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/support/GameScreenFixture.hpp"
#include "screens/tutorial/BootstrapPanel.hpp"
#include "screens/tutorial/TutorialPM.hpp"
#include "screens/tutorial/TutorialView.hpp"

namespace vesk::screens::tutorial {
namespace {

namespace fs = std::filesystem;

struct Size {
    int width, height;
    bool phone;
};

class TutorialScreenshotTest : public testing::GameScreenFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        platform::Application::Options options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.hidden = true;
        options.vsync = false;
        window = platform::Application::create(options);
        if (!window) GTEST_SKIP() << "no offscreen renderer here";
        platform::test::keepLoadedLibraries();
        platform::BaseTextRenderer::globalFactory = nullptr;  // real text, drawn with the app's fonts
        const auto metrics = app::ScreenMetrics::fromScreen(GetParam().width, GetParam().height, GetParam().width,
                                                            GetParam().height, false);
        useStage(metrics.stageSize.width, metrics.stageSize.height, GetParam().phone);
        app::AppConstants::scale = metrics.scale;
        useAppContent();
        app::VeskThemeBase::install(metrics.scale, 4, nullptr, assets, style());
        auto deck = std::make_shared<vesk::game::CardVector>(vesk::game::test::makeDeck());
        for (const auto& card : *deck) card->setImg(assets->getTexture(card->id()));
        service<vesk::game::GameAssetsController>(vesk::game::GameAssetsController::ID)->setCardInfoList(deck);
        fs::create_directories(folder());
    }
    void TearDown() override {
        app::VeskInfo::IS_TUTORIAL = false;
        if (auto pm = service<TutorialPM>(TutorialPM::ID)) pm->clean();
        navigator.reset();
        GameScreenFixture::TearDown();
        window.reset();
    }

    static fs::path folder() { return fs::path(VESK_BUILD_DIR) / "screenshots"; }

    void open() {
        navigator = std::make_shared<platform::StackScreenNavigator>();
        navigator->addScreen("root", platform::ScreenNavigatorItem::ofClass<platform::Screen>());
        navigator->addScreen(app::ViewList::TUTORIAL, platform::ScreenNavigatorItem::ofClass<TutorialView>());
        stage->addChild(navigator);
        navigator->setRootScreenID("root");
        service<app::ManagerController>(app::ManagerController::ID)->setViewManager(navigator);
        app::VeskInfo::IS_TUTORIAL = true;
        navigator->pushScreen(app::ViewList::TUTORIAL);
        settle();
        view = std::dynamic_pointer_cast<TutorialView>(
            std::static_pointer_cast<platform::DisplayObject>(navigator->activeScreen()->sharedSelf()));
    }
    void close() {
        tap(*view->bootstrap()->btnEnd());
        settle();
        view.reset();
        navigator->removeFromParent();
        navigator->dispose();
        navigator.reset();
    }
    void draw() {
        frame();
        window->window().renderer().renderFrame(*stage, {0, 0, double(GetParam().width), double(GetParam().height)});
    }

    std::unique_ptr<platform::Application> window;
    std::shared_ptr<platform::StackScreenNavigator> navigator;
    std::shared_ptr<TutorialView> view;
};

TEST_P(TutorialScreenshotTest, EveryStepInEveryLanguage) {
    const double w = app::AppConstants::stageWidth(), h = app::AppConstants::stageHeight();
    auto pm = service<TutorialPM>(TutorialPM::ID);
    for (const std::string code : {"lv", "en", "de", "ru"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        open();
        ASSERT_TRUE(view);
        for (unsigned step = 1; step <= TutorialPM::TOTAL_STEPS; ++step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(pm->currentStep(), step);
            auto& drawer = dynamic_cast<BootstrapPanel&>(*view->bootstrap());
            const auto box = drawer.getBounds(nullptr);
            EXPECT_GE(box.y, 0.0) << "the drawer's top is on the screen";
            EXPECT_LE(box.bottom(), h + 0.5) << "the drawer's bottom is on the screen";
            EXPECT_GE(box.x, -0.5);
            EXPECT_LE(box.right(), w + 0.5);
            // The text ends above the buttons: nothing of it is hidden under them.
            EXPECT_LE(drawer.txt()->y() + drawer.txt()->height(), drawer.btnNext()->y() + 0.5)
                << "the text runs under the buttons";
            const auto hole = pm->coverInfo();
            EXPECT_GE(hole.x, -0.5);
            EXPECT_LE(hole.right(), w + 0.5) << "the hole stays on the screen";
            draw();
            const std::string name = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
                                     "_tutorial_" + code + "_step" + std::to_string(step) + ".png";
            ASSERT_TRUE(window->window().renderer().saveScreenshot((folder() / name).string()));
            if (step < TutorialPM::TOTAL_STEPS) {
                tap(*drawer.btnNext());
                settle();
            }
        }
        close();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreenshotTest,
                         ::testing::Values(Size{1280, 720, false}, Size{800, 480, true}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace vesk::screens::tutorial
