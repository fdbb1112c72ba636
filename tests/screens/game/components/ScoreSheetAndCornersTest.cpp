// The score sheet, the exit button and the advertisement, driven as the game screen drives them.
#include <gtest/gtest.h>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "platform/display/Juggler.hpp"
#include "screens/game/components/GameMenu.hpp"
#include "screens/game/components/ListPointBoxRenderer.hpp"
#include "screens/game/components/LocalAdvertisementContainer.hpp"
#include "screens/game/components/LocalAdvertisimentEvent.hpp"
#include "screens/game/components/NumberText.hpp"
#include "screens/game/components/PointBox.hpp"
#include "screens/game/components/PointRowVO.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using Pairs = std::vector<std::shared_ptr<foundation::KeyPairVO>>;

// Drives the score sheet, the exit button and the advertisement through their public calls and
// reads back texts, positions and events. The sheet tests share a helper that gives them a sheet
// on the stage with three named columns. Rounds and totals are then fed in, and a frame has to
// pass before the list's row renderers and its scroll position are read. The advertisement tests
// work on a timeline instead: they start a slide, step the clock and check position, opacity and
// the count of end events in between.
class ScoreSheetAndCornersTest : public testing::GameScreenFixture {
protected:
    // The ADDED event must have arrived by the time onStage returns, so the sheet is built before
    // the users are added. The order of the calls fixes the columns: P1, P2, P3.
    std::shared_ptr<PointBox> sheet() {
        auto box = std::make_shared<PointBox>();
        bool ready = false;
        box->addEventListener(foundation::DisplayObjectEvent::ADDED, "ready", [&ready](platform::Event&) { ready = true; });
        onStage(box);
        EXPECT_TRUE(ready);
        for (const char* seat : {"P1", "P2", "P3"}) box->addUserToList(seat, std::string("nick ") + seat);
        return box;
    }
    // The cells run from left to right: the round number, then the points of the three columns.
    static std::vector<std::string> rowTexts(ListPointBoxRenderer& row) {
        std::vector<std::string> out;
        for (const auto& cell : row.cells()) out.push_back(cell->text());
        return out;
    }
};

TEST_F(ScoreSheetAndCornersTest, NumbersShowInTheirShortestExactForm) {
    const struct {
        // Fractions appear only where they exist, negative zero loses its sign, and a very large
        // value switches to exponent form.
        double value;
        const char* text;
    } cases[] = {{5, "5"}, {-2, "-2"}, {12, "12"}, {2.5, "2.5"}, {0.1, "0.1"}, {-0.0, "0"}, {1e21, "1e+21"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText::shortest(c.value), c.text) << c.value;
}

TEST_F(ScoreSheetAndCornersTest, TheFirstFiveRowsFillTheSheetAndTheSixthScrollsIntoViewAtTheBottom) {
    auto box = sheet();
    EXPECT_DOUBLE_EQ(box->w(), 219) << "the sheet takes its picture's size";
    // The sheet starts with five placeholder rows, so its background is striped before any round
    // is played. The first five rounds overwrite these instead of adding to the list.
    ASSERT_EQ(box->rows()->length(), 5u);
    box->addCompletedRoundByPoints(2, -1, -1);
    frame();
    // The list gives a renderer only for a row it currently shows and null otherwise, so each
    // lookup is asserted before use.
    auto* first = dynamic_cast<ListPointBoxRenderer*>(box->list()->itemToItemRenderer(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rowTexts(*first), (std::vector<std::string>{"1.", "2", "-1", "-1"}));
    EXPECT_DOUBLE_EQ(first->actualHeight(), 21);
    auto* empty = dynamic_cast<ListPointBoxRenderer*>(box->list()->itemToItemRenderer(1));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(rowTexts(*empty), (std::vector<std::string>{"", "", "", ""})) << "a placeholder shows only its background";

    for (int r = 2; r <= 5; ++r) box->addCompletedRoundByPoints(r, 0, -r);
    EXPECT_EQ(box->rows()->length(), 5u) << "rows 1 to 5 fill the empty rows";
    // Five rows of 21 take 105 and fit the view of 106, so nothing scrolls yet.
    EXPECT_DOUBLE_EQ(box->list()->verticalScrollPosition(), 0);
    box->addCompletedRoundByPoints(6, 0.5, -6.5);
    frame();
    EXPECT_EQ(box->rows()->length(), 6u);
    // Six rows take 126, which is 20 more than the view of 106.
    EXPECT_DOUBLE_EQ(box->list()->verticalScrollPosition(), 6 * 21 - 106) << "row 6 at the bottom of the view";
    auto* sixth = dynamic_cast<ListPointBoxRenderer*>(box->list()->itemToItemRenderer(5));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(rowTexts(*sixth), (std::vector<std::string>{"6.", "6", "0.5", "-6.5"}));
    EXPECT_EQ(sixth->cells()[0]->style(), "pointBoxRowWhite");
    box->addCompletedRoundByPoints(7, 0, -7);
    frame();
    // Seven rows take 147, so the position is 41. Row 1 covers 0 to 21 and is out of sight, while
    // row 2 ends at 42 and still shows by one unit.
    EXPECT_DOUBLE_EQ(box->list()->verticalScrollPosition(), 7 * 21 - 106);
    EXPECT_EQ(box->list()->itemToItemRenderer(0), nullptr) << "row 1 scrolled out; its row is reused";
    auto* seventh = dynamic_cast<ListPointBoxRenderer*>(box->list()->itemToItemRenderer(6));
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(rowTexts(*seventh), (std::vector<std::string>{"7.", "7", "0", "-7"}));

    // The style alternates with the index, beginning with black at 0. That is why the sixth row,
    // at index 5, was white above.
    const char* styles[] = {"pointBoxRowBlack", "pointBoxRowWhite", "pointBoxRowBlack"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(box->rows()->itemAs<PointRowPtr>(i)->rowCSS, styles[i]) << i;
}

TEST_F(ScoreSheetAndCornersTest, RowsFromPairsAndTotalsFollowTheColumnIds) {
    auto box = sheet();
    // The pairs come out of column order, leave out P2 and name P1 twice. They are matched by id
    // and not by position, so P3's 4 lands in the third column.
    box->addCompletedRound(Pairs{std::make_shared<foundation::KeyPairVO>("P3", 4),
                                 std::make_shared<foundation::KeyPairVO>("P1", -2),
                                 std::make_shared<foundation::KeyPairVO>("P1", 99)});
    const auto row = box->rows()->itemAs<PointRowPtr>(0);
    EXPECT_DOUBLE_EQ(row->p1, -2) << "the first pair of an id wins";
    EXPECT_DOUBLE_EQ(row->p2, 0) << "a column without a pair gets 0";
    EXPECT_DOUBLE_EQ(row->p3, 4);

    box->setTotalPointsForUser("P2", -7);
    // A total for an unknown id is dropped without a trace. P4 is a known user but has no column,
    // so its 9 shows nowhere either, and the untouched totals keep their initial "0".
    box->setTotalPointsForUser("nobody", 5);
    box->addUserToList("P4", "fourth");
    box->setTotalPointsForUser("P4", 9);
    const char* totals[] = {"0", "-7", "0"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(box->totalCells()[i]->text(), totals[i]) << i;
    EXPECT_EQ(box->nickCells()[1]->text(), "nick P2");
    EXPECT_DOUBLE_EQ(box->nickCells()[1]->label()->y(), 0) << "a nick that fills the cell's height, at its top";
    EXPECT_EQ(box->nickCells()[2]->text(), "nick P3") << "a fourth column has no cell";
}

TEST_F(ScoreSheetAndCornersTest, TheExitButtonSitsFivePointsFromTheBottomLeftOnAnyStage) {
    const struct {
        double w, h;
        bool phone;
    } stages[] = {{480, 320, false}, {568, 320, true}, {1280, 720, false}};
    for (const auto& s : stages) {
        useStage(s.w, s.h, s.phone);
        auto menu = onStage(std::make_shared<GameMenu>());
        const auto& exit = *menu->exitButton();
        EXPECT_EQ(exit.name(), "exit_btn");
        EXPECT_DOUBLE_EQ(exit.x(), 5);
        // The button's height is measured and not assumed, as it may differ between stages. On a
        // stage 320 high its lower edge must be at 315.
        EXPECT_DOUBLE_EQ(exit.y() + exit.actualHeight(), s.h - 5) << s.w;
        EXPECT_TRUE(exit.isEnabled());
    }
}

// Adds a container of 640 by 360 and a count of its end events to the sheet fixture. The tests of
// the base fixture are not run again for this class.
class AdvertisementTest : public ScoreSheetAndCornersTest {
protected:
    std::shared_ptr<LocalAdvertisementContainer> container() {
        auto c = std::make_shared<LocalAdvertisementContainer>();
        // Sized as the game view sizes it, as a display object.
        platform::DisplayObject& display = c->display();
        // The size goes in before the container is added to the stage and before the first show,
        // so the slide has a height of 360 to travel.
        display.setWidth(640);
        display.setHeight(360);
        c->addEventListener(LocalAdvertisimentEvent::REMOVED, "removed", [this](platform::Event&) { ++removed; });
        stage->addChild(c);
        return c;
    }
    // Counts REMOVED events, which the container raises when a slide out has run to its end.
    int removed = 0;
};

TEST_F(AdvertisementTest, ItSlidesInAndOutAndReportsTheEndOfTheSlideOut) {
    auto c = container();
    // The advertisement is made on the first show only, so an early hide has nothing to move and
    // must not create one.
    c->hideAdvertisiment();
    frame(1000);
    EXPECT_EQ(removed, 0) << "hiding before the first show does nothing";
    EXPECT_EQ(c->advertisement(), nullptr);

    c->showAdvertisiment();
    auto ad = c->advertisement();
    ASSERT_TRUE(ad);
    // It starts just below the visible area, at the container's height, before any time has
    // passed.
    EXPECT_DOUBLE_EQ(ad->y(), 360);
    frame(200);
    EXPECT_GT(ad->y(), 0);
    EXPECT_LT(ad->y(), 360);
    // With the 200 before it this makes 450, enough to finish the slide in. The step of 200 alone
    // catches it on the way.
    frame(250);
    EXPECT_DOUBLE_EQ(ad->y(), 0);
    EXPECT_DOUBLE_EQ(ad->alpha(), 1);
    const auto& close = *ad->closeButton();
    EXPECT_DOUBLE_EQ(close.x() + close.actualWidth(), 640 - 5);
    EXPECT_DOUBLE_EQ(close.y(), 5);

    int closed = 0;
    ad->addEventListener(LocalAdvertisement::CLOSED, "closed", [&](platform::Event&) { ++closed; });
    // No frame passes between the two taps: the first press disables the button at once, so the
    // second cannot raise CLOSED again.
    tap(close);
    tap(close);
    EXPECT_EQ(closed, 1) << "a second press raises nothing";
    EXPECT_FALSE(close.isEnabled());
    // The end must fall after 399 and no later than 401, and the event comes exactly once.
    frame(399);
    EXPECT_EQ(removed, 0);
    frame(2);
    EXPECT_EQ(removed, 1);
    EXPECT_DOUBLE_EQ(ad->y(), 360);
    EXPECT_DOUBLE_EQ(ad->alpha(), 0);

    c->showAdvertisiment();
    // A finished slide out leaves the advertisement at 360 and transparent but keeps the object.
    // The next show reuses it, so it has to enable the button that the first press disabled.
    EXPECT_EQ(c->advertisement(), ad) << "the same advertisement is shown again";
    EXPECT_TRUE(close.isEnabled());
}

TEST_F(AdvertisementTest, AShowDuringTheSlideOutBringsItBackAndNoEndIsReported) {
    auto c = container();
    c->showAdvertisiment();
    frame(500);
    c->hideAdvertisiment();
    frame(200);
    // The slide out is still running after 200. The new show must cancel its end event along with
    // its movement, or the count would be 1 after the long wait.
    c->showAdvertisiment();
    frame(1000);
    EXPECT_EQ(removed, 0);
    EXPECT_DOUBLE_EQ(c->advertisement()->y(), 0);

    c->hideAdvertisiment();
    frame(100);
    c->removeFromParent();
    // Disposing in the middle of a slide must take the tween out of the main juggler. Otherwise
    // the juggler would go on moving the advertisement and report an end for a container that is
    // gone.
    c->dispose();
    frame(1000);
    EXPECT_EQ(removed, 0) << "a disposed container's slide never reports";
    EXPECT_FALSE(platform::Juggler::main().containsTweens(c->advertisement().get()));
}

TEST_F(AdvertisementTest, TheHalvesFollowTheScaleRoundedUp) {
    const struct {
        double scale;
        const char* left;
    } cases[] = {{1, "ad_1x_left"}, {1.5, "ad_2x_left"}, {2, "ad_2x_left"}, {3.5, "ad_4x_left"}};
    // The scale is rounded up to a whole number so that a picture is never enlarged: 1.5 takes the
    // 2x half and 3.5 the 4x half. The flag chooses between left and right.
    for (const auto& c : cases) EXPECT_EQ(LocalAdvertisement::halfName(c.scale, true), c.left) << c.scale;
    EXPECT_EQ(LocalAdvertisement::halfName(2.5, false), "ad_3x_right");
}

}  // namespace
}  // namespace vesk::screens::game
