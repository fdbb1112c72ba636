/*
 * Puts the info screens' tables, cells, definitions and rules pop-up on a test stage and checks
 * their geometry, icons and text. A part is made, given its width and handed to addAndWait, which
 * adds it, lets the frames run and reports whether ADDED came; sizes and positions are read only
 * after that. FixedTable and FixedCell replace text-dependent sizes with given heights, so the
 * expected layout can be worked out by hand. The pop-up tests go through the shared PopUpManager
 * instead, and take their pop-up out of it before disposing it.
 */
#include "screens/info/AbstractTable.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "platform/assets/AssetManager.hpp"
#include "screens/info/CardCell.hpp"
#include "screens/info/DefinitionText.hpp"
#include "screens/info/MiniRulesPopup.hpp"
#include "screens/info/RulesTableText.hpp"
#include "screens/info/TrumpOrder.hpp"
#include "screens/support/AppScreensFixture.hpp"

namespace vesk::screens::info {
namespace {

// A cell of a given content height that is ready as soon as it is added.
class FixedCell : public AbstractCell {
public:
    explicit FixedCell(double height) : height_(height) {}

protected:
    // The height is set before ready(), so whoever reacts to the readiness already reads the right
    // one.
    void build() override {
        setCellHeight(height_);
        ready();
    }

private:
    double height_;
};

// A grid whose cells have the heights given row by row, each column 50 points wide; it counts its layouts.
class FixedTable : public AbstractTable {
public:
    FixedTable(unsigned rows, unsigned collumns, std::vector<double> heights)
        : AbstractTable(rows, collumns), heights_(std::move(heights)) {}
    int layouts = 0;
    std::size_t cellsAtLayout = 0;

protected:
    std::shared_ptr<AbstractCell> createCell(unsigned row, unsigned collumn) override {
        // The heights lie row by row: in a 2 x 2 grid, row 1, column 0 reads entry 1 * 2 + 0 = 2.
        // A list that is too short makes at() throw.
        return std::make_shared<FixedCell>(heights_.at(row * collumns() + collumn));
    }
    double getCellWidth(unsigned) override { return 50.0; }

public:
    // The test calls this from its ADDED listener, so layouts counts those events and
    // cellsAtLayout keeps the number of cells at the latest one.
    void onReady() {
        ++layouts;
        cellsAtLayout = cells().size();
    }

private:
    std::vector<double> heights_;
};

class TablesTest : public testing::AppScreensFixture {
protected:
    // Adds a component to the stage and reports whether it became ready.
    bool addAndWait(const std::shared_ptr<foundation::ExtendedSprite>& part) {
        // The listener stays on the part after this function has returned, so it shares ownership
        // of the flag; a reference to a local would dangle at a later ADDED.
        auto ready = std::make_shared<bool>(false);
        part->addEventListener(foundation::DisplayObjectEvent::ADDED, "test", [ready](platform::Event&) { *ready = true; });
        // The listener has to be in place by now, because a part can become ready during addChild
        // itself.
        stage->addChild(part);
        settle();
        return *ready;
    }
};

TEST_F(TablesTest, RowsTakeTheirTallestCellCutToWholePointsAndTheGridIsOneImageBehindTheCells) {
    startApp();
    // Every cell is ready while it is being added: the layout still waits for the last one.
    auto table = std::make_shared<FixedTable>(2, 2, std::vector<double>{23.6, 18.2, 10.0, 10.0});
    table->setW(100);
    // The table keeps this listener, so it gets a plain pointer; a shared one would make the table
    // own itself and never be freed.
    table->addEventListener(foundation::DisplayObjectEvent::ADDED, "count", [t = table.get()](platform::Event&) {
        t->onReady();
    });
    ASSERT_TRUE(addAndWait(table));
    EXPECT_EQ(table->layouts, 1);
    EXPECT_EQ(table->cellsAtLayout, 4u) << "laid out once, with all four cells made";
    // Row 0 is max(23.6, 18.2) = 23.6 high, cut to 23, and both its cells take that height. Row 1
    // therefore starts at y = 23, and with its own 10 points the table comes to 33.
    for (unsigned c = 0; c < 2; ++c) {
        EXPECT_EQ(table->cellAt(0, c)->h(), 23.0);
        EXPECT_EQ(table->cellAt(1, c)->h(), 10.0);
        EXPECT_EQ(table->cellAt(1, c)->y(), 23.0);
        EXPECT_EQ(table->cellAt(0, c)->x(), 50.0 * c);
    }
    EXPECT_EQ(table->h(), 33.0);
    ASSERT_NE(table->grid(), nullptr);
    EXPECT_EQ(table->getChildAt(0), table->grid().get()) << "behind every cell";
    // The one grid image and the four cells.
    EXPECT_EQ(table->numChildren(), 5);
    EXPECT_DOUBLE_EQ(table->grid()->width(), 100.0 + AbstractTable::TEXTURE_MARGIN);
    EXPECT_DOUBLE_EQ(table->grid()->height(), 33.0 + AbstractTable::TEXTURE_MARGIN);
}

TEST_F(TablesTest, ACardCellShowsOneSuitIconPerNameInOrderAndAnUnknownNameAsDiamonds) {
    startApp();
    const auto loaded = assetsController()->assets();
    // Textures are compared by address, which relies on getTexture giving the same object for a
    // name each time.
    const auto textureOf = [&](const std::string& name) { return loaded->getTexture(name).get(); };
    struct Case {
        std::string suits;
        std::vector<std::string> textures;
    };
    // The blanks in the second case must not count as part of the names: " heart " still finds its
    // icon, while "moon" matches no suit and gets the diamond.
    const std::vector<Case> cases{
        {"spade,diamond,club,heart", {"table_label_spade", "table_label_diamond", "table_label_club", "table_label_heart"}},
        {" heart , moon", {"table_label_heart", "table_label_diamond"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suits);
        auto cell = std::make_shared<CardCell>();
        cell->data = RulesTableText::card("Ace", c.suits, "rulesTableHeadline");
        cell->setW(200);
        ASSERT_TRUE(addAndWait(cell));
        ASSERT_EQ(cell->icons().size(), c.textures.size());
        // x is the right edge of what came before: first the drawn text, then each icon in turn.
        double x = cell->label()->x() + cell->label()->label()->actualWidth();
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            EXPECT_EQ(cell->icons()[i]->texture().get(), textureOf(c.textures[i]));
            // The 1 is slack for rounding: with a margin of 4, an icon may start 3 points after
            // the previous edge.
            EXPECT_GE(cell->icons()[i]->x(), x + CardCell::ICON_MARGIN - 1) << "after the label, 4 points apart";
            x = cell->icons()[i]->x() + cell->icons()[i]->width();
        }
        // Off the stage first, then disposed, so the stage never holds a disposed child.
        cell->removeFromParent();
        cell->dispose();
    }
}

TEST_F(TablesTest, TheTrumpOrderIsTheEnginesFromTheClubQueenDownToTheSevenOfDiamonds) {
    std::vector<std::string> order;
    for (const auto& t : TrumpOrder::trumps()) order.push_back(t.rank + " " + t.suit);
    // Fourteen trumps: four queens and four jacks, each by suit from club to diamond, then the six
    // remaining diamonds, where the 10 stands above the king.
    EXPECT_EQ(order, (std::vector<std::string>{"queen club", "queen spade", "queen heart", "queen diamond",
                                               "jack club", "jack spade", "jack heart", "jack diamond", "ace diamond",
                                               "10 diamond", "king diamond", "9 diamond", "8 diamond",
                                               "7 diamond"}));
}

TEST_F(TablesTest, ATermWiderThanThePageLeavesItsDefinitionANarrowColumnAndTheLayoutEnds) {
    startApp();
    // A missing term shows as its id and collection: one long word, far wider than the component.
    auto definition = std::make_shared<DefinitionText>("a_term_whose_text_is_missing_and_runs_past_the_page",
                                                       "introduction_definition_1_text", "rules", "rulesText");
    definition->setW(120);
    ASSERT_TRUE(addAndWait(definition)) << "word wrap at the narrowest width ends";
    EXPECT_EQ(definition->therm()->text(), "• a_term_whose_text_is_missing_and_runs_past_the_page@rules – ");
    // The term alone is wider than the 120 points, so what is left is below the minimum. The
    // definition then takes the minimum width and starts at the term's right edge, even though
    // that lies outside the component.
    EXPECT_EQ(definition->definition()->w(), DefinitionText::MIN_DEFINITION_WIDTH);
    EXPECT_EQ(definition->definition()->x(), definition->therm()->label()->actualWidth());
    EXPECT_TRUE(std::isfinite(definition->height()));
    EXPECT_GT(definition->height(), 0.0);
}

TEST_F(TablesTest, ANickLikeTextComesThroughATableCellLiterally) {
    startApp();
    // These look like placeholders, a group reference and a format, which a substitution step
    // could replace. The last one ends in a backslash and an n, not in a line break.
    for (const std::string text : {"{user_id}", "$1", "%s {USER_ID} \\n"}) {
        auto cell = std::make_shared<CardCell>();
        cell->data = RulesTableText::card(text, "club", "rulesTableHeadline");
        cell->setW(200);
        ASSERT_TRUE(addAndWait(cell));
        EXPECT_EQ(cell->label()->text(), text);
        cell->removeFromParent();
        cell->dispose();
    }
}

// The short rules: one pop-up, built on its first showing and kept.
TEST_F(TablesTest, TheShortRulesPopUpIsAddedOnceAndShowsTheSameContentAgainAfterHiding) {
    startApp();
    auto popup = std::make_shared<MiniRulesPopup>();
    popup->hidePopup();  // the game hides it whenever a dialog comes up, shown or not
    settle();
    EXPECT_FALSE(popup->disposed());
    popup->show(false);
    popup->show(false);  // asked again while shown: still one
    // The pop-up is registered during show(), before a frame has run; its position and alpha are
    // read only after settle().
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u);
    settle();
    ASSERT_NE(popup->page(), nullptr);
    EXPECT_EQ(popup->x(), 5.0);
    EXPECT_EQ(popup->y(), 5.0);
    EXPECT_EQ(popup->alpha(), 1.0);
    const auto* page = popup->page().get();
    // Laid out for a content area 60 % of the stage wide, but wide enough for the tables, then narrowed to the page.
    const double area = std::max(app::AppConstants::stageWidth() * 0.6, MiniRulesPopup::MIN_CONTENT_WIDTH);
    // For an area of 404, say, (404 - 20) * 0.6 = 230.4 is cut to 230 and the right column gets
    // the other 154. The line then stands at 240 and the right column at 249.
    const unsigned left = static_cast<unsigned>((area - 20) * 0.6);
    EXPECT_EQ(popup->page()->left()->w(), left);
    EXPECT_EQ(popup->page()->right()->w(), area - 20 - left);
    EXPECT_EQ(popup->page()->line()->x(), left + 10.0);
    EXPECT_EQ(popup->page()->right()->x(), left + 19.0);

    popup->hidePopup();
    settle();
    EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(popup.get()));
    EXPECT_FALSE(popup->disposed()) << "hidden, kept";
    popup->hidePopup();  // hidden again while off the screen
    settle();
    popup->show(false);
    settle();
    EXPECT_EQ(popup->page().get(), page) << "shown again without rebuilding";
    EXPECT_EQ(popup->y(), 5.0);
    EXPECT_EQ(popup->alpha(), 1.0);
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u);
    // Hiding does not dispose this pop-up, so the test has to do it itself at the end.
    platform::PopUpManager::instance().removePopUp(popup.get(), false);
    popup->dispose();
}

TEST_F(TablesTest, OnAPhoneTheShortRulesUseTheStageLessTheFramesMargins) {
    useStage(533, 320, true);
    startApp("ru");
    auto popup = std::make_shared<MiniRulesPopup>();
    popup->show(true);
    settle();
    ASSERT_NE(popup->page(), nullptr);
    // The far edges may reach 528 and 315 at most; 1e-9 only absorbs floating-point error.
    EXPECT_LE(popup->x() + popup->actualWidth(), 533.0 - 5.0 + 1e-9);
    EXPECT_LE(popup->y() + popup->actualHeight(), 320.0 - 5.0 + 1e-9) << "taller content scrolls inside the frame";
    EXPECT_GT(popup->page()->w(), 533.0 * 0.6) << "wider than on a large screen";
    platform::PopUpManager::instance().removePopUp(popup.get(), false);
    popup->dispose();
}

}  // namespace
}  // namespace vesk::screens::info
