// A game in progress as a user sees it, drawn with the app's real pictures, deck, texts and fonts on the
// offscreen renderer at 1280 x 720 and, as a phone, at 800 x 480, in each of the four languages: the bid, the
// burial, a trick and the round's result. The frames are saved under the build's screenshots/ for people to look
// at; a few regions are checked.

#include <filesystem>

#include "app/domain/ScreenMetrics.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "screens/game/support/GameFlowFixture.hpp"

namespace vesk::screens::testing {
namespace {

namespace fs = std::filesystem;

struct Shot {
    int width, height;
    bool phone;
    const char* language;
};

class GameScreenshotTest : public GameFlowFixture, public ::testing::WithParamInterface<Shot> {
protected:
    void prepareStage() override {
        app = app::viewtest::hiddenWindow(GetParam().width, GetParam().height);
        if (!app) {
            if (underCi()) FAIL() << "no offscreen renderer under CI";
            GTEST_SKIP() << "no offscreen renderer here";
        }
        // Real text, drawn with the app's fonts.
        platform::BaseTextRenderer::globalFactory = nullptr;
        const auto metrics = app::ScreenMetrics::fromScreen(GetParam().width, GetParam().height, GetParam().width,
                                                            GetParam().height, false);
        useStage(metrics.stageSize.width, metrics.stageSize.height, GetParam().phone);
        app::AppConstants::scale = metrics.scale;
        useAppContent();
        app::VeskThemeBase::install(metrics.scale, 4, nullptr, assets, style());
        useLanguage(GetParam().language);
        fs::create_directories(fs::path(VESK_BUILD_DIR) / "screenshots");
    }

    void TearDown() override {
        GameFlowFixture::TearDown();
        app.reset();
    }

    void save(const std::string& moment) {
        frame();
        app->window().renderer().renderFrame(*stage, {0, 0, double(GetParam().width), double(GetParam().height)});
        const auto name = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "_game_" +
                          moment + "_" + GetParam().language + ".png";
        EXPECT_TRUE(app->window().renderer().saveScreenshot((fs::path(VESK_BUILD_DIR) / "screenshots" / name).string()));
    }
    std::uint32_t at(double x, double y) {
        const double s = app::AppConstants::scale;
        return app->window().renderer().readPixel(static_cast<int>(x * s), static_cast<int>(y * s)) & 0xFFFFFF;
    }
    static int ch(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
    static bool paper(std::uint32_t c) { return ch(c, 16) > 200 && ch(c, 8) > 190 && ch(c, 0) > 170; }

    std::unique_ptr<platform::Application> app;
};

TEST_P(GameScreenshotTest, ABidABurialATrickAndARoundResult) {
    policy.bids = {vesk::game::TurnDecisionEvent::TAKE_CARDS};
    startGame();
    // The user's bid: the dialog has slid in over the shaded table.
    ASSERT_TRUE(playUntil([this] {
        if (bidOffered()) return true;
        return false;
    }, 120000));
    save("bid");
    const auto r = bidDialog()->getBounds(nullptr);
    EXPECT_GT(r.width, 0.0);
    EXPECT_LE(r.x + r.width, app::AppConstants::stageWidth()) << "the dialog fits the stage";
    // The burial: two cards in the open box.
    chooseBid(vesk::game::TurnDecisionEvent::TAKE_CARDS);
    auto box = gameView()->diggingBox();
    ASSERT_TRUE(playUntil([&] { return box->opened(); }, 20000));
    doubleTap(*handCards()[1]);
    frame(500);
    doubleTap(*handCards()[3]);
    frame(500);
    save("burial");
    ASSERT_TRUE(box->isFull());
    for (const auto& card : box->cards()) {
        const auto c = card->getBounds(nullptr);
        EXPECT_TRUE(paper(at(c.x + c.width / 2, c.y + 6))) << "a buried card shows above the box's front";
    }
    tap(*box->confirmButton());
    // A trick: two cards on the table and the user's move.
    ASSERT_TRUE(playUntil([this] { return userMayPlay() && seat()->currentCardsInPlay().size() == 2; }, 120000));
    frame(700);
    save("trick");
    // The round's result.
    ASSERT_TRUE(playUntil([this] {
        auto dialog = gameView()->roundEndPopup();
        return dialog && platform::PopUpManager::instance().isPopUp(&dialog->frame()) &&
               dialog->frame().alpha() >= 1.0;
    }, 300000));
    save("result");
    const auto d = gameView()->roundEndPopup()->frame().getBounds(nullptr);
    EXPECT_LE(d.x + d.width, app::AppConstants::stageWidth());
    EXPECT_LE(d.y + d.height, app::AppConstants::stageHeight());
}

std::vector<Shot> shots() {
    std::vector<Shot> out;
    for (const char* language : {"lv", "en", "de", "ru"}) {
        out.push_back({1280, 720, false, language});
        out.push_back({800, 480, true, language});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreenshotTest, ::testing::ValuesIn(shots()), [](const auto& shot) {
    return std::to_string(shot.param.width) + "x" + std::to_string(shot.param.height) + "_" + shot.param.language;
});

}  // namespace
}  // namespace vesk::screens::testing
