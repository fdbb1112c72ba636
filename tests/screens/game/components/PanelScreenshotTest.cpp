// The side panels, the score sheet, the exit button, the bidding and round-result dialogs and the advertisement
// drawn with the app's real pictures, texts and fonts on the offscreen renderer at 1280 x 720 and, as a phone,
// at 800 x 480, in each of the four languages. A few regions are checked; the frames are saved under the build's
// screenshots/ for people to look at.
#include <cmath>

#include "foundation/baseutils/StringHelper.hpp"
#include "app/view/Background.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GameType.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/game/components/DecisionPopup.hpp"
#include "screens/game/components/GameMenu.hpp"
#include "app/model/TextItem.hpp"
#include "screens/game/components/LocalAdvertisementContainer.hpp"
#include "screens/game/components/PointBox.hpp"
#include "screens/game/components/RoundEndPopup.hpp"
#include "screens/game/components/TabMenu.hpp"
#include "screens/support/DrawnScreenFixture.hpp"
#include "screens/support/ScoredSeat.hpp"

namespace vesk::screens::game {
namespace {

using testing::ScoredSeat;
using testing::Screen;

// Builds the game view's side components on an offscreen stage, saves a frame of each state and
// checks a few positions and pixels. For each of the four languages a test selects the language,
// calls useScene, builds components on the scene or in the pop-up layer, advances time with frame
// and saves under a name that ends in the language code. It then calls endScene, which clears the
// stage for the next language. The scene is made anew each time, while popUpRoot lives for the
// whole test and is only attached and detached.
class PanelScreenshotTest : public testing::DrawnScreenFixture {
protected:
    void SetUp() override {
        DrawnScreenFixture::SetUp();
        popUpRoot = std::make_shared<platform::Sprite>();
    }

    // The game screen's backdrop and, over it, the pop-up layer.
    void useScene() {
        // The scene goes onto the stage before popUpRoot, so pop-ups are drawn over the backdrop
        // and over everything later added to the scene. The manager gets its root here, before a
        // test adds its first pop-up.
        scene = std::make_shared<foundation::ExtendedSprite>();
        stage->addChild(scene);
        scene->addChild(std::make_shared<app::Background>(assets->getTexture("bg_2x_left"), assets->getTexture("bg_2x_right")));
        stage->addChild(popUpRoot);
        platform::PopUpManager::instance().setRoot(popUpRoot);
    }
    // Undoes useScene in an order that lets it run again: the pop-ups go first, then the scene is
    // detached and disposed. popUpRoot is only detached, because the next language adds the same
    // sprite again. The purge drops tweens still waiting in the main juggler, so none of them runs
    // on into the next language's frames.
    void endScene() {
        platform::PopUpManager::instance().removeAllPopUps(true);
        scene->removeFromParent();
        scene->dispose();
        popUpRoot->removeFromParent();
        platform::Juggler::main().purge();
    }

    // Shows the advertisement over the scene, slid fully in.
    std::shared_ptr<LocalAdvertisement> showAdvertisement() {
        // The container gets its size before the advertisement is shown, since the slide starts
        // from the container's lower edge. A step of 500 is longer than the slide in, so callers
        // see the resting position. Callers assert the returned pointer before they use it.
        auto container = std::make_shared<LocalAdvertisementContainer>();
        container->display().setWidth(app::AppConstants::stageWidth());
        container->display().setHeight(app::AppConstants::stageHeight());
        scene->addChild(container);
        container->showAdvertisiment();
        frame(500);
        return container->advertisement();
    }
    // A line of the advertisement lies centred in the room its picture leaves for it, whole.
    static void expectInItsRoom(const platform::Label& line, const LocalAdvertisement::TextSlot& slot) {
        // Slots are measured in the picture's own pixels, and the picture is scaled to fill the
        // stage height. This factor turns slot widths and centres into stage units; a picture half
        // as high as the stage would give 2.
        const double unit = app::AppConstants::stageHeight() / LocalAdvertisement::PICTURE_HEIGHT;
        const auto box = line.getBounds(nullptr);
        // An empty line has no width and fails here, so this helper suits only lines that have
        // text.
        EXPECT_GT(box.width, 0.0);
        EXPECT_LE(box.width, slot.width * unit) << "the line runs past its room";
        // Both centres may be off by up to one unit, which leaves room for positions rounded to
        // whole units.
        EXPECT_NEAR(box.x + box.width / 2, app::AppConstants::stageWidth() / 2, 1.0);
        EXPECT_NEAR(box.y + box.height / 2, slot.centreY * unit, 1.0);
        EXPECT_LE(box.bottom(), app::AppConstants::stageHeight());
    }

    std::shared_ptr<foundation::ExtendedSprite> scene;
    std::shared_ptr<platform::Sprite> popUpRoot;
};

TEST_P(PanelScreenshotTest, TheSidePanelsScoreSheetAndExitButton) {
    const char* nicks[3] = {"Anna", "Kristaps", "Ilze"};
    for (const std::string code : {"lv", "en", "de", "ru"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        useScene();
        auto sheet = std::make_shared<PointBox>();
        scene->addChild(sheet);
        sheet->setPosition(5, 5);
        for (int i = 0; i < 3; ++i) sheet->addUserToList(ScoredSeat::SEATS[std::size_t(i)], nicks[i]);
        // Seven rounds are more than the five rows the sheet shows at once, so the saved frame has
        // it scrolled to the end. Each row sums to zero, and the last one brings in fractions and
        // a negative whole number.
        const double rows[7][3] = {{4, -2, -2}, {2, -4, 2}, {0, -2, 2}, {-6, 0, 6}, {-4, 2, 2}, {-2, 4, -2}, {2.5, 0.5, -3}};
        for (const auto& r : rows) sheet->addCompletedRoundByPoints(r[0], r[1], r[2]);
        sheet->setTotalPointsForUser(ScoredSeat::SEATS[0], 2);
        sheet->setTotalPointsForUser(ScoredSeat::SEATS[1], -1);
        sheet->setTotalPointsForUser(ScoredSeat::SEATS[2], -1);

        auto panels = std::make_shared<foundation::ExtendedSprite>();
        scene->addChild(panels);
        auto chat = std::make_shared<TabMenu::MessageList>();
        auto menu = std::make_shared<TabMenu>();
        // The menu gets its panel container and its message list before it joins the scene, so
        // both are in place when it is first laid out.
        menu->setPanelContainer(panels);
        menu->setMessageList(chat);
        scene->addChild(menu);
        auto exit = std::make_shared<GameMenu>();
        scene->addChild(exit);
        frame();

        // Takes a sentence from the "log" list of the current language and puts the nick in place
        // of its USER_ID tag, so each language keeps its own word order.
        const auto logLine = [&](const char* id, const char* nick) {
            menu->addLogMessage(foundation::StringHelper::replaceTag(text(id, "log"), "USER_ID", nick));
        };
        menu->addLogMessage(text("game_started", "log"));
        logLine("deal_cards", nicks[0]);
        logLine("user_pass", nicks[1]);
        logLine("user_plays_little_vesk", nicks[2]);
        menu->showPanelByID(TabMenu::LOG_PANEL);
        save("log", code);
        // With the log panel open, the pixel five units in from the right edge at half height must
        // still be backdrop, so a panel that ran to the edge would fail.
        EXPECT_TRUE(baize(at(app::AppConstants::stageWidth() - 5, app::AppConstants::stageHeight() / 2)));

        // The three messages differ on purpose: a short one, one long enough to wrap that carries
        // tags, and one with Cyrillic letters, an ampersand and an umlaut. They arrive while the
        // log panel is open, so the next frame shows the inbox icon over it.
        chat->addItem(std::make_shared<vesk::game::ChatEntryVO>(nicks[1], "Sveiki! Labu spēli."));
        chat->addItem(std::make_shared<vesk::game::ChatEntryVO>(
            nicks[2], "<i>Šodien</i> man nāk labas kārtis, tāpēc šoreiz es noteikti ņemšu galdu un uzvarēšu."));
        chat->addItem(std::make_shared<vesk::game::ChatEntryVO>(nicks[0], "Привет & grüß euch!"));
        menu->showInboxIcon();
        save("log_unread", code);
        menu->showPanelByID(TabMenu::INBOX_PANEL);
        save("chat", code);

        menu->setCurrentGameType(vesk::game::GameType::MAZA_VESK);
        menu->setPlayedRounds(7);
        menu->showPanelByID(TabMenu::INFO_PANEL);
        // One single large step: read as milliseconds, 3723000 is 1 hour, 2 minutes and 3 seconds.
        // Whatever the info panel derives from elapsed time is drawn with that value.
        frame(3723000);
        save("info", code);
        endScene();
    }
}

TEST_P(PanelScreenshotTest, TheBiddingAndRoundResultDialogsAndTheAdvertisement) {
    for (const std::string code : {"lv", "en", "de", "ru"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        useScene();
        auto bidding = std::make_shared<DecisionPopup>();
        bidding->init(vesk::game::CurrentHand::FIRST, true);
        scene->addChild(bidding);
        frame();
        // The popup is built for the first hand and moved on to the third before it is shown, so
        // the frame proves that an update reaches a popup already on the stage.
        bidding->update(vesk::game::CurrentHand::THIRD);
        bidding->showPopup();
        frame(700);
        save("bidding", code);
        EXPECT_GE(bidding->x(), 5);
        EXPECT_LE(bidding->y() + bidding->frameHeight(), app::AppConstants::stageHeight());
        // This popup is a child of the scene and not of the pop-up manager, so it has to be taken
        // down by hand before the result dialogs are drawn.
        bidding->removeFromParent();
        bidding->dispose();

        // Each row is a possible deal: the tricks add up to 8 and the points to 120, as in 25 + 80
        // + 15. Declarer and winners are seat indices, and -1 stands for the table game, which has
        // no declarer.
        const struct {
            const char* name;
            std::string type;
            int declarer;
            std::array<unsigned, 3> tricks;
            std::array<int, 3> points;
            std::vector<int> winners;
        } rounds[] = {{"result_standard", vesk::game::GameType::NORMAL, 1, {2, 5, 1}, {25, 80, 15}, {1}},
                      {"result_no_trick", vesk::game::GameType::VESK, 1, {5, 0, 3}, {70, 0, 50}, {0, 2}},
                      {"result_little", vesk::game::GameType::MAZA_VESK, 2, {4, 3, 1}, {60, 50, 10}, {0, 1}},
                      {"result_galds", vesk::game::GameType::GALDS, -1, {4, 2, 2}, {61, 39, 20}, {1, 2}}};
        for (const auto& r : rounds) {
            // The long hyphenated nick with Latvian letters puts the dialog's wrapping to work in
            // every kind of table.
            auto seat = ScoredSeat::make({"Anna", "Kristaps Bērziņš-Ozoliņš", "Ilze"});
            seat->score(r.type, r.declarer, r.tricks, r.points, r.winners);
            auto dialog = std::make_shared<RoundEndPopup>();
            dialog->addGameManager(seat);
            platform::PopUpManager::instance().addPopUp(dialog, true, false);
            frame(700);
            save(r.name, code);
            EXPECT_GE(dialog->x(), 5) << r.name;
            EXPECT_GE(dialog->y(), 5) << r.name;
            // The dialog goes before its seat is destroyed, so it never outlives the round it was
            // built from while it is on the stage.
            platform::PopUpManager::instance().removePopUp(dialog.get(), true);
            seat->destroy();
        }

        auto ad = showAdvertisement();
        ASSERT_TRUE(ad && ad->headline() && ad->subline());
        save("advertisement", code);
        // The words are the language's, written over the picture: on the ribbon and on the felt below it.
        EXPECT_EQ(ad->headline()->text(), text("play_online_txt", LocalAdvertisement::TEXTS));
        EXPECT_EQ(ad->subline()->text(), text("full_version_txt", LocalAdvertisement::TEXTS));
        expectInItsRoom(*ad->headline(), LocalAdvertisement::HEADLINE_SLOT);
        expectInItsRoom(*ad->subline(), LocalAdvertisement::SUBLINE_SLOT);
        EXPECT_LE(ad->headline()->getBounds(nullptr).bottom(), ad->subline()->getBounds(nullptr).y);
        // Dark letters on the gold ribbon, light ones on the green felt.
        const auto headline = ad->headline()->getBounds(nullptr);
        const auto subline = ad->subline()->getBounds(nullptr);
        // Counts samples along one horizontal line through the middle of each text, two per stage
        // unit. The shifts 16, 8 and 0 pick red, green and blue. A pixel of 212, 175, 55 counts as
        // gold, while white does not, because its blue is not below 140.
        int dark = 0, gold = 0, light = 0;
        for (double x = headline.x; x < headline.right(); x += 0.5) {
            const auto c = at(x, headline.y + headline.height / 2);
            if (ch(c, 16) < 90 && ch(c, 8) < 90) ++dark;
            if (ch(c, 16) > 180 && ch(c, 8) > 150 && ch(c, 0) < 140) ++gold;
        }
        for (double x = subline.x; x < subline.right(); x += 0.5) {
            const auto c = at(x, subline.y + subline.height / 2);
            if (ch(c, 16) > 200 && ch(c, 8) > 200 && ch(c, 0) > 160) ++light;
        }
        // At least six samples of each kind are needed, so a stray edge pixel cannot pass for
        // lettering or ribbon.
        EXPECT_GT(dark, 5) << "no letters on the ribbon";
        EXPECT_GT(gold, 5) << "no ribbon behind the headline";
        EXPECT_GT(light, 5) << "no letters below the ribbon";
        endScene();
    }
}

TEST_P(PanelScreenshotTest, AnAdvertisementLineTooLongForItsRoomIsSetSmaller) {
    useLanguage("de");
    // The replacement texts go in after the language is chosen and before the advertisement is
    // built, so that it reads these and not the language's own.
    language()->addTextList(LocalAdvertisement::TEXTS,
                            {std::make_shared<app::TextItem>("play_online_txt", "JETZT ONLINE GEGEN ECHTE MENSCHEN SPIELEN"),
                             std::make_shared<app::TextItem>("full_version_txt", "")});
    useScene();
    auto ad = showAdvertisement();
    ASSERT_TRUE(ad && ad->headline() && ad->subline());
    save("advertisement_long", "de");
    expectInItsRoom(*ad->headline(), LocalAdvertisement::HEADLINE_SLOT);
    const double unit = app::AppConstants::stageHeight() / LocalAdvertisement::PICTURE_HEIGHT;
    // Together with the upper limit in expectInItsRoom this holds the shrunken line between 80 and
    // 100 percent of its room. For a room 500 units wide, anything from 400 to 500 passes.
    EXPECT_GE(ad->headline()->getBounds(nullptr).width, 0.8 * LocalAdvertisement::HEADLINE_SLOT.width * unit)
        << "set no smaller than it must be";
    // The label must exist even without text. Only its text is compared, because the width check
    // of expectInItsRoom would fail on an empty line.
    EXPECT_EQ(ad->subline()->text(), "") << "a missing line shows empty";
    endScene();
}

// Every test runs once on each of the two stages, the second one as a phone, which gives six runs
// in all.
INSTANTIATE_TEST_SUITE_P(Screens, PanelScreenshotTest,
                         ::testing::Values(Screen{1280, 720, false}, Screen{800, 480, true}), testing::screenName);

}  // namespace
}  // namespace vesk::screens::game
