// The result tables and the round-result dialog over a real seat whose round is set to each outcome: the
// sentence for every contract and outcome, the table kind, the win icons, the grid, wrapping nicks, a seat
// without a round, and the dialog's slide-in, close and disposal on tablet and phone stages.
#include <gtest/gtest.h>

#include "app/view/PopupEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerRole.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/game/components/GaldsResultTable.hpp"
#include "screens/game/components/RoundEndPopup.hpp"
#include "screens/game/components/StandardResultTable.hpp"
#include "screens/support/GameScreenFixture.hpp"
#include "screens/support/ScoredSeat.hpp"

namespace vesk::screens::game {
namespace {

using testing::ScoredSeat;
using vesk::game::GameType;
using vesk::game::PlayerRole;

// Scores a seat with a chosen outcome, builds result views from it and compares their texts, icons
// and geometry with exact values. The tests go in at three depths: standardTable feeds a table by
// hand, contentFor lets the content choose and fill its table from a seat, and openDialog puts the
// whole dialog through the pop-up manager. A seat has to be scored before a view is built from it,
// because the view reads the round at that time and does not follow it later. Tests that loop
// remove and dispose each view before they build the next.
class RoundResultTest : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The root can only be made once the base fixture has set up its stage. The dialog test
        // replaces it after each change of stage.
        popUpRoot = usePopUpRoot();
    }

    // A content on the stage, built from the seat, as wide as a tablet dialog's content.
    std::shared_ptr<ResultPopupContent> contentFor(const std::shared_ptr<vesk::game::IGameManager>& seat,
                                                   double width = 360) {
        // The width is set before the content joins the stage, and the frame then lays it out, so
        // callers can read positions at once. The content stays on the stage until the caller
        // removes it.
        auto content = std::make_shared<ResultPopupContent>(seat);
        content->setW(width);
        stage->addChild(content);
        frame();
        return content;
    }
    // The dialog as the game screen adds it: modal, not centred by the manager.
    std::shared_ptr<RoundEndPopup> openDialog(const std::shared_ptr<vesk::game::IGameManager>& seat) {
        // The seat is handed over before the dialog is added, so its content is there at the first
        // layout. The listener counts into a member and not a local variable, because the dialog
        // closes long after this method has returned.
        auto dialog = std::make_shared<RoundEndPopup>();
        dialog->addGameManager(seat);
        dialog->addEventListener(app::PopupEvent::CLOSED, "closed", [this](platform::Event&) { ++closed; });
        platform::PopUpManager::instance().addPopUp(dialog, true, false);
        frame();
        return dialog;
    }
    // A standard table fed with the seats in order and laid out at that width.
    std::shared_ptr<StandardResultTable> standardTable(const std::vector<std::string>& nicks, int declarer,
                                                       const std::vector<unsigned>& points,
                                                       const std::vector<int>& winners, double width = 300) {
        // The nicks and points run in parallel by seat index, so points needs at least as many
        // entries as nicks. Each seat gets one trick, which lets a test prove that tricks do not
        // show up in this table. create comes last, after all seats and winners are known, and the
        // geometry is read without a further frame.
        auto table = std::make_shared<StandardResultTable>();
        table->setW(width);
        for (std::size_t s = 0; s < nicks.size(); ++s) {
            table->addPlayerNick(ScoredSeat::SEATS[s], nicks[s]);
            table->addPlayerPoints(ScoredSeat::SEATS[s], points[s]);
            table->addPlayerRole(ScoredSeat::SEATS[s],
                                 static_cast<int>(s) == declarer ? PlayerRole::LIELAIS : PlayerRole::MAZAIS);
            table->addPlayerTricks(ScoredSeat::SEATS[s], 1);
        }
        for (const int w : winners) table->addWinner(ScoredSeat::SEATS[static_cast<std::size_t>(w)]);
        stage->addChild(table);
        table->create();
        return table;
    }

    std::shared_ptr<platform::Sprite> popUpRoot;
    // Counts the CLOSED events of dialogs made by openDialog. A test that opens several has to set
    // it back to 0 itself.
    int closed = 0;
};

TEST_F(RoundResultTest, TheSentenceNamesTheOutcomeOfEveryContract) {
    // The cases sit on both sides of each limit: 29 and 30, 60 and 61, 90 and 91, 119 and 120. The
    // count of tricks outranks the points at both ends. A declarer with 21 buried points and no
    // trick gets the sentence about tricks, not the one about fewer than 30 points, and 120 points
    // with 7 of the 8 tricks is still only "more than 90".
    const struct {
        const char* name;
        std::string type;
        // Seat index of the declarer, or -1 for the table game, whose sentence names the losers
        // instead.
        int declarer;
        // The tricks of a case always add up to 8 and the points to 120, so a changed case should
        // keep both sums.
        std::array<unsigned, 3> tricks;
        std::array<int, 3> points;
        // Seat indices of the winners. In the table game the sentence lists every seat that is not
        // here, so an empty list names all three.
        std::vector<int> winners;
        const char* sentence;
    } cases[] = {
        {"buried points, no trick", GameType::NORMAL, 0, {0, 4, 4}, {21, 50, 49}, {1, 2},
         "The declarer (Anna) lost without taking a single trick."},
        {"one trick of no points", GameType::NORMAL, 0, {1, 4, 3}, {0, 70, 50}, {1, 2},
         "The declarer (Anna) scored fewer than 30 points and lost."},
        {"29", GameType::VESK, 1, {3, 2, 3}, {50, 29, 41}, {0, 2},
         "The declarer (Bert) scored fewer than 30 points and lost."},
        {"30", GameType::NORMAL, 2, {3, 3, 2}, {50, 40, 30}, {0, 1}, "The declarer (Cleo) lost."},
        {"60", GameType::NORMAL, 2, {3, 2, 3}, {30, 30, 60}, {0, 1}, "The declarer (Cleo) lost."},
        {"61", GameType::VESK, 0, {4, 2, 2}, {61, 30, 29}, {0}, "The declarer (Anna) won."},
        {"90", GameType::NORMAL, 0, {5, 2, 1}, {90, 20, 10}, {0}, "The declarer (Anna) won."},
        {"91", GameType::NORMAL, 0, {6, 1, 1}, {91, 19, 10}, {0},
         "The declarer (Anna) scored more than 90 points and won."},
        {"119", GameType::VESK, 1, {0, 7, 1}, {1, 119, 0}, {1},
         "The declarer (Bert) scored more than 90 points and won."},
        {"120, a defender's trick of no points", GameType::NORMAL, 0, {7, 1, 0}, {120, 0, 0}, {0},
         "The declarer (Anna) scored more than 90 points and won."},
        {"120, every trick", GameType::NORMAL, 0, {8, 0, 0}, {120, 0, 0}, {0},
         "The declarer (Anna) took every trick."},
        {"little contract kept", GameType::MAZA_VESK, 1, {4, 0, 4}, {60, 0, 60}, {1}, "Bert won Little Vesk."},
        {"little contract broken", GameType::MAZA_VESK, 1, {4, 1, 3}, {60, 10, 50}, {0, 2},
         "Bert lost Little Vesk."},
        {"table game, two losers", GameType::GALDS, -1, {4, 2, 2}, {60, 30, 30}, {0},
         "Bert, Cleo lost the table game."},
        {"table game, every seat lost", GameType::GALDS, -1, {3, 3, 2}, {40, 40, 40}, {},
         "Anna, Bert, Cleo lost the table game."},
    };
    for (const auto& c : cases) {
        auto seat = ScoredSeat::make();
        seat->score(c.type, c.declarer, c.tricks, c.points, c.winners);
        auto content = contentFor(seat);
        EXPECT_EQ(content->sentence()->text(), c.sentence) << c.name;
        // The style is asserted first, because the next check reads through the pointer.
        ASSERT_NE(content->sentence()->styleFormat(), nullptr);
        EXPECT_EQ(content->sentence()->styleFormat()->align, platform::TextAlign::Center)
            << c.name << ": a wrapped sentence keeps its lines centred";
        // Only the table game gets the table with a row per player; every other contract gets the
        // one that sets the declarer against the defenders. Both casts are checked, so exactly one
        // of them may succeed.
        const bool galds = c.type == GameType::GALDS;
        EXPECT_EQ(dynamic_cast<GaldsResultTable*>(content->table().get()) != nullptr, galds) << c.name;
        EXPECT_EQ(dynamic_cast<StandardResultTable*>(content->table().get()) != nullptr, !galds) << c.name;
        // The content is taken down before its seat is destroyed, and before the next case adds
        // its own to the same stage.
        content->removeFromParent();
        content->dispose();
        seat->destroy();
    }
}

TEST_F(RoundResultTest, TheDeclarerTableShowsCardPointsAndTheWinIconOnTheWinningSide) {
    const struct {
        // An empty list of winners counts for the declarer: the icon goes to the defenders only
        // when the winners are on their side.
        std::vector<int> winners;
        bool declarerIcon;
    } cases[] = {{{1}, true}, {{}, true}, {{0, 2}, false}};
    for (const auto& c : cases) {
        // Seat 1 declares, so the other two are joined in the order they were fed: Anna first,
        // Cleo second. Their points are added up, 30 + 20 = 50, against the declarer's 70.
        auto table = standardTable({"Anna", "Bert", "Cleo"}, 1, {30, 70, 20}, c.winners);
        EXPECT_EQ(table->declarerNickCell()->nickLabel()->text(), "Bert");
        EXPECT_EQ(table->defendersNickCell()->firstNickLabel()->text(), "Anna");
        EXPECT_EQ(table->defendersNickCell()->secondNickLabel()->text(), "Cleo");
        EXPECT_EQ(table->declarerPointsCell()->pointsLabel()->text(), "70 points") << "points only, never tricks";
        EXPECT_EQ(table->defendersPointsCell()->pointsLabel()->text(), "50 points");
        // The two expectations are opposites, so the icon must show on exactly one side in every
        // case.
        EXPECT_EQ(table->declarerNickCell()->isWinIconShown(), c.declarerIcon) << c.winners.size();
        EXPECT_EQ(table->defendersNickCell()->isWinIconShown(), !c.declarerIcon) << c.winners.size();
        table->removeFromParent();
        table->dispose();
    }
}

TEST_F(RoundResultTest, TheDeclarerTableGridClosesEachRowAndEndsAtItsWidth) {
    // An odd width shows where the spare unit goes: half of 301 rounds down to 150 for the result
    // column, and the nick column takes the remaining 151.
    auto table = standardTable({"Anna", "Bert", "Cleo"}, 0, {70, 30, 20}, {0}, 301);
    EXPECT_EQ(table->resultCellWidth(), 150u);
    EXPECT_EQ(table->nickCellWidth(), 151u);
    const auto& declarer = *table->declarerNickCell();
    const auto& defenders = *table->defendersNickCell();
    EXPECT_DOUBLE_EQ(declarer.h(), table->declarerPointsCell()->h()) << "a row's cells share the taller height";
    EXPECT_DOUBLE_EQ(defenders.h(), table->defendersPointsCell()->h());
    // The row is as high as two nick labels with a padding of 5 above and below. It is taller than
    // the single line of points beside it, whose cell is stretched to match.
    EXPECT_DOUBLE_EQ(defenders.h(), 5 + defenders.firstNickLabel()->height() + defenders.secondNickLabel()->height() + 5)
        << "two nicks, one a line";
    EXPECT_DOUBLE_EQ(table->defendersPointsCell()->x(), 151);
    EXPECT_DOUBLE_EQ(defenders.y(), declarer.h() + 1) << "the defenders' row starts below the line";

    const auto& across = table->horizontalLines();
    // The sizes are asserted before the lines are indexed. The three lines lie above the first
    // row, between the rows and below the last one. Each takes one unit of height, which is why
    // the second row starts at h + 1 and the table ends one unit after the last line.
    ASSERT_EQ(across.size(), 3u);
    EXPECT_DOUBLE_EQ(across[0]->y(), 0);
    EXPECT_DOUBLE_EQ(across[1]->y(), declarer.h());
    EXPECT_DOUBLE_EQ(across[2]->y(), defenders.y() + defenders.h());
    EXPECT_DOUBLE_EQ(table->h(), across[2]->y() + 1);
    const auto& down = table->verticalLines();
    ASSERT_EQ(down.size(), 3u);
    EXPECT_DOUBLE_EQ(down[0]->x(), 0);
    EXPECT_DOUBLE_EQ(down[1]->x(), 151);
    EXPECT_DOUBLE_EQ(down[2]->x(), 301) << "the grid is w + 1 wide";
    // The upright lines run from the top down to the bottom line and stop there.
    EXPECT_DOUBLE_EQ(down[2]->height(), across[2]->y());
    EXPECT_DOUBLE_EQ(across[0]->width(), 301);
    EXPECT_DOUBLE_EQ(across[0]->alpha(), 0.5);

    const auto& points = *table->defendersPointsCell()->pointsLabel();
    EXPECT_DOUBLE_EQ(points.x(), 5);
    // Each half is rounded down on its own before the subtraction. A row of 45 with a label of 17
    // gives 22 - 8 = 14. Rounding the difference once would give the same here, but 44 and 17 give
    // 22 - 8 = 14 where 13.5 would round down to 13.
    EXPECT_DOUBLE_EQ(points.y(), std::floor(defenders.h() / 2) - std::floor(points.height() / 2))
        << "the line is centred in the taller row";
}

TEST_F(RoundResultTest, ALongNickWrapsAsPlainTextAndMakesItsRowTaller) {
    const std::string nick = "<b>Annabella</b> & the very long nick";
    // A width of 200 splits into two columns of 100, so the nick has to fit between the icon and
    // the right padding of a 100 wide cell.
    auto table = standardTable({"Bert", nick, "Cleo"}, 1, {20, 90, 10}, {1}, 200);
    const auto& cell = *table->declarerNickCell();
    const auto& label = *cell.nickLabel();
    EXPECT_EQ(label.text(), nick) << "shown as it was typed, never read as markup";
    const double iconWidth = cell.winIcon()->width();
    // The text starts after the left padding, the icon and a gap of 5.
    EXPECT_DOUBLE_EQ(label.x(), 5 + iconWidth + 5);
    EXPECT_LE(label.x() + label.getBounds(nullptr).width, 100 - 5) << "the nick stays inside its cell";
    // The points label is a single line, so a height above twice its own shows that the nick took
    // more than one extra line.
    EXPECT_GT(label.height(), 2 * table->declarerPointsCell()->pointsLabel()->height()) << "wrapped onto further lines";
    EXPECT_DOUBLE_EQ(cell.h(), label.height() + 10);
    EXPECT_DOUBLE_EQ(table->declarerPointsCell()->h(), cell.h());
    EXPECT_DOUBLE_EQ(cell.winIcon()->y(), std::floor(cell.h() / 2) - std::floor(cell.winIcon()->height() / 2));
}

TEST_F(RoundResultTest, TheTableGameTableShowsTricksAbovePointsForEachPlayer) {
    auto seat = ScoredSeat::make();
    // Cleo wins here with no tricks and no points. The icon and the sentence follow the list of
    // winners handed to the seat and are not worked out from the score.
    seat->score(GameType::GALDS, -1, {5, 3, 0}, {70, 50, 0}, {2});
    auto content = contentFor(seat);
    auto* table = dynamic_cast<GaldsResultTable*>(content->table().get());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->nickCells().size(), 3u);
    const char* nicks[] = {"Anna", "Bert", "Cleo"};
    const char* tricks[] = {"5 tricks", "3 tricks", "0 tricks"};
    const char* points[] = {"70 points", "50 points", "0 points"};
    double y = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& nick = *table->nickCells()[i];
        const auto& result = *table->resultCells()[i];
        EXPECT_EQ(nick.nickLabel()->text(), nicks[i]);
        EXPECT_EQ(result.tricksLabel()->text(), tricks[i]);
        EXPECT_EQ(result.pointsLabel()->text(), points[i]);
        EXPECT_DOUBLE_EQ(result.pointsLabel()->y(), result.tricksLabel()->y() + result.tricksLabel()->height())
            << "tricks above points";
        EXPECT_EQ(nick.isWinIconShown(), i == 2) << i;
        EXPECT_DOUBLE_EQ(nick.y(), y);
        EXPECT_DOUBLE_EQ(result.h(), nick.h());
        y += nick.h();
        EXPECT_DOUBLE_EQ(table->horizontalLines()[i + 1]->y(), y);
    }
    EXPECT_DOUBLE_EQ(table->h(), y);
    EXPECT_DOUBLE_EQ(table->verticalLines()[2]->x(), table->w());
    // The content keeps 6 units of its width back from the table, so 360 leaves 354.
    EXPECT_DOUBLE_EQ(table->w(), 360 - 6);
    EXPECT_EQ(content->sentence()->text(), "Anna, Bert lost the table game.");
    // From here down the parts are stacked with a gap of 5 each: table, separator, sentence,
    // separator. Every position is derived from the measured height above it, so the checks hold
    // for any font size.
    EXPECT_DOUBLE_EQ(content->topSeparator()->y(), table->h() + 5);
    EXPECT_DOUBLE_EQ(content->sentence()->y(), content->topSeparator()->y() + content->topSeparator()->height() + 5);
    EXPECT_DOUBLE_EQ(content->bottomSeparator()->y(),
                     content->sentence()->y() + content->sentence()->height() + 5);
}

TEST_F(RoundResultTest, EachCountTakesTheWordFormItsLanguageGivesThatNumber) {
    using Three = std::array<const char*, 3>;
    // The numbers are picked where the forms change. In Russian 1 and 21 share a form, 2 to 4 and
    // 22 another, while 0, 5, 11, 12 and 77 take the third. In Latvian 21 goes with 1, but 0, 10,
    // 11, 12, 30 and 80 have a form of their own. In English and German only 1 is singular, so 21
    // is plural. The points of each row still add up to 120.
    const struct {
        const char* language;
        std::array<unsigned, 3> tricks;
        std::array<int, 3> points;
        Three trickTexts, pointTexts;
    } cases[] = {
        {"ru", {1, 2, 5}, {21, 22, 77}, {"1 взятка", "2 взятки", "5 взяток"}, {"21 очко", "22 очка", "77 очков"}},
        {"ru", {0, 4, 4}, {11, 12, 97}, {"0 взяток", "4 взятки", "4 взятки"}, {"11 очков", "12 очков", "97 очков"}},
        {"ru", {3, 3, 2}, {10, 30, 80}, {"3 взятки", "3 взятки", "2 взятки"}, {"10 очков", "30 очков", "80 очков"}},
        {"lv", {1, 2, 5}, {21, 22, 77}, {"1 stiķis", "2 stiķi", "5 stiķi"}, {"21 punkts", "22 punkti", "77 punkti"}},
        {"lv", {0, 4, 4}, {11, 12, 97}, {"0 stiķu", "4 stiķi", "4 stiķi"}, {"11 punktu", "12 punktu", "97 punkti"}},
        {"lv", {3, 3, 2}, {10, 30, 80}, {"3 stiķi", "3 stiķi", "2 stiķi"}, {"10 punktu", "30 punktu", "80 punktu"}},
        {"en", {1, 2, 5}, {1, 21, 98}, {"1 trick", "2 tricks", "5 tricks"}, {"1 point", "21 points", "98 points"}},
        {"en", {0, 4, 4}, {0, 11, 109}, {"0 tricks", "4 tricks", "4 tricks"}, {"0 points", "11 points", "109 points"}},
        {"de", {1, 2, 5}, {1, 21, 98}, {"1 Stich", "2 Stiche", "5 Stiche"}, {"1 Punkt", "21 Punkte", "98 Punkte"}},
        {"de", {0, 4, 4}, {0, 11, 109}, {"0 Stiche", "4 Stiche", "4 Stiche"}, {"0 Punkte", "11 Punkte", "109 Punkte"}},
    };
    for (const auto& c : cases) {
        // The language is switched before the content is built, because the words are put into the
        // labels at that time.
        useLanguage(c.language);
        auto seat = ScoredSeat::make();
        seat->score(GameType::GALDS, -1, c.tricks, c.points, {0});
        auto content = contentFor(seat);
        auto* table = dynamic_cast<GaldsResultTable*>(content->table().get());
        ASSERT_NE(table, nullptr);
        // The size is asserted first, so the loop below cannot index past the cells.
        ASSERT_EQ(table->resultCells().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(table->resultCells()[i]->tricksLabel()->text(), c.trickTexts[i]) << c.language;
            EXPECT_EQ(table->resultCells()[i]->pointsLabel()->text(), c.pointTexts[i]) << c.language;
        }
        content->removeFromParent();
        content->dispose();
        seat->destroy();
    }
}

TEST_F(RoundResultTest, ASeatWithoutARoundGivesAnEmptyTableAndNoSentence) {
    auto seat = ScoredSeat::make();
    // Makes sure of the premise: a freshly made seat has no round until score is called. The
    // content then falls back to the declarer table with zero points and leaves the sentence
    // empty.
    ASSERT_EQ(seat->currentRound(), nullptr);
    auto content = contentFor(seat);
    EXPECT_TRUE(content->isAdded());
    EXPECT_EQ(content->sentence()->text(), "");
    auto* table = dynamic_cast<StandardResultTable*>(content->table().get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->declarerPointsCell()->pointsLabel()->text(), "0 points");

    // Even without any seat the content must build and join the stage. No more than that is
    // required of it.
    auto none = contentFor(nullptr);
    EXPECT_TRUE(none->isAdded());
}

TEST_F(RoundResultTest, TheDialogSlidesInCentredAndIsDisposedOnceClosed) {
    const struct {
        double w, h;
        bool phone;
    } stages[] = {{480, 320, false}, {480, 320, true}, {1280, 720, false}};
    for (const auto& s : stages) {
        // The stage is set up first, then a new root for the pop-ups is made on it, and the
        // counter goes back to 0 so that the checks for 0 and 1 hold for each stage.
        useStage(s.w, s.h, s.phone);
        popUpRoot = usePopUpRoot();
        closed = 0;
        auto seat = ScoredSeat::make();
        seat->score(GameType::NORMAL, 0, {6, 1, 1}, {95, 15, 10}, {0});
        auto dialog = openDialog(seat);
        ASSERT_TRUE(dialog->content());
        EXPECT_EQ(dialog->content()->sentence()->text(), "The declarer (Anna) scored more than 90 points and won.");
        // A step of 600 lets the slide in finish, so the dialog is at rest and fully opaque when
        // it is measured.
        frame(600);
        EXPECT_DOUBLE_EQ(dialog->alpha(), 1);
        // Rounding to whole units may move the centre by up to one unit. On the 480 wide stage it
        // must lie between 239 and 241.
        EXPECT_NEAR(dialog->x() + dialog->frameWidth() / 2.0, s.w / 2.0, 1.0) << s.w;
        EXPECT_NEAR(dialog->y() + dialog->frameHeight() / 2.0, s.h / 2.0, 1.0) << s.w;
        // A margin of 5 on each side is kept, so on a stage of 480 by 320 the dialog is at most
        // 470 by 310.
        EXPECT_LE(dialog->frameWidth(), s.w - 10);
        EXPECT_LE(dialog->frameHeight(), s.h - 10);
        // The bounds are taken in stage coordinates, so they can be compared with the dialog's own
        // position in the pop-up layer.
        const auto content = dialog->content()->getBounds(nullptr);
        EXPECT_GE(content.x, dialog->x());
        EXPECT_LE(content.x + content.width, dialog->x() + dialog->frameWidth()) << s.w;
        EXPECT_TRUE(dialog->closeButton()->visible());

        // The seat moving on to a new round does not reach the built dialog.
        seat->score(GameType::GALDS, -1, {3, 3, 2}, {40, 40, 40}, {});
        EXPECT_EQ(dialog->content()->sentence()->text(), "The declarer (Anna) scored more than 90 points and won.");

        // The slide out lasts 600: nothing is reported after 599, and the last step of 1 raises
        // CLOSED once. By then the manager has let go of the dialog and disposed it. The test
        // still holds its own pointer, so it can ask.
        tap(*dialog->closeButton());
        frame(599);
        EXPECT_EQ(closed, 0);
        frame(1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(dialog.get()));
        EXPECT_TRUE(dialog->disposed());
        seat->destroy();
    }
}

}  // namespace
}  // namespace vesk::screens::game
