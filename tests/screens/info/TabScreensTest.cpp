/*
 * Drives the app's two tabbed screens, the rules and the about screen, from the main menu with
 * simulated taps, and checks what their pages hold and where it stands. A test starts the app in
 * one language, opens a screen through open, switches pages through openTab and gets the current
 * page through page. The first two let the app settle before they return, so the page can be read
 * at once. The last test runs on a standard and a phone stage and compares the rules tables'
 * column widths with widths worked out from the stage width.
 */
#include "screens/info/BaseTabView.hpp"

#include <cmath>
#include <typeinfo>

#include <gtest/gtest.h>

#include "app/domain/AppConstants.hpp"
#include "screens/info/AboutView.hpp"
#include "screens/info/AcknowledgementsPage.hpp"
#include "screens/info/CardCell.hpp"
#include "screens/info/CardValueTable.hpp"
#include "screens/info/CardWeightTableContainer.hpp"
#include "screens/info/DefinitionText.hpp"
#include "screens/info/PointTable.hpp"
#include "screens/info/RulesDeckPage.hpp"
#include "screens/info/RulesGamePlayPage.hpp"
#include "screens/info/RulesGameTypesPage.hpp"
#include "screens/info/RulesIntroductionPage.hpp"
#include "screens/info/RulesPointCountingPage.hpp"
#include "screens/info/RulesThrumpsPage.hpp"
#include "screens/info/RulesView.hpp"
#include "screens/info/TextCell.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/support/AppScreensFixture.hpp"

namespace vesk::screens::info {
namespace {

using Ids = std::vector<std::string>;

class TabScreensTest : public testing::AppScreensFixture {
protected:
    // Opens a screen from the main menu.
    template <class View>
    View* open(const std::string& button) {
        press(button);
        settle();
        return shown<View>();
    }
    // Taps a tab and lets its page build and fade in.
    void openTab(BaseTabView& view, std::size_t index) {
        tap(*view.tabBar()->tabs().at(index));
        settle();
    }
    // Asks the page area for whatever is active now, so a pointer kept from before a tab change
    // must be fetched again; null when the active screen is not a tab page.
    static TabPageBase* page(const BaseTabView& view) {
        return dynamic_cast<TabPageBase*>(view.content()->activeScreen());
    }
    // Element ids of a page, in order from the top.
    static Ids elementIds(const TabPageBase& p) {
        Ids out;
        for (const auto& e : p.elements()) out.push_back(e->id());
        return out;
    }
    // The stacked column: each element 10 points below the one before, the scroll range ending at the last.
    static void expectStackedColumn(const TabPageBase& p) {
        // A failed assertion only leaves this helper; the calling test goes on.
        ASSERT_TRUE(p.isStacked());
        ASSERT_FALSE(p.elements().empty());
        double y = 0.0;
        for (const auto& e : p.elements()) {
            EXPECT_DOUBLE_EQ(e->y(), y) << e->id();
            y += e->height() + TabPageBase::GAP;
        }
        // The loop adds a gap after the last element as well, which is taken off here. Heights 30
        // and 50 put the elements at 0 and 40 and y at 100, so bottom is 90; a page 70 high then
        // scrolls by 20, one 120 high by 0.
        const double bottom = y - TabPageBase::GAP;
        EXPECT_DOUBLE_EQ(p.maxVerticalScrollPosition(), std::max(0.0, bottom - p.actualHeight()))
            << "scrolled to its end, the page shows its last element's bottom at its own bottom";
    }
};

TEST_F(TabScreensTest, TheRulesScreenShowsEachOfItsSixPagesUnderItsHeadline) {
    startApp("en");
    auto* rules = open<RulesView>(menu::MainMenuPM::RULES_BTN);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->menuList(),
              (Ids{"introduction", "deck", "thrumps", "game_play", "game_types", "point_counting"}));
    ASSERT_EQ(rules->tabBar()->tabs().size(), 6u);
    EXPECT_EQ(rules->backButton()->label(), "Back");

    // A type_info cannot be copied, so the table keeps references to the objects that typeid
    // yields; these last for the whole program.
    struct Tab {
        const char* label;
        const std::type_info& page;
    };
    const std::vector<Tab> tabs{{"Introduction", typeid(RulesIntroductionPage)}, {"The cards", typeid(RulesDeckPage)},
                                {"Trumps", typeid(RulesThrumpsPage)},           {"Playing", typeid(RulesGamePlayPage)},
                                {"Contracts", typeid(RulesGameTypesPage)},      {"Scoring", typeid(RulesPointCountingPage)}};
    // The first page and its headline are there before any tab is touched.
    ASSERT_NE(page(*rules), nullptr);
    // typeid on the dereferenced pointer gives the page's real class and demands an exact match,
    // where a dynamic_cast would also accept a derived page.
    EXPECT_EQ(typeid(*page(*rules)), typeid(RulesIntroductionPage));
    EXPECT_EQ(rules->headingTitle()->text(), "Introduction");
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(tabs[i].label);
        openTab(*rules, i);
        EXPECT_EQ(rules->tabBar()->selectedIndex(), static_cast<int>(i));
        EXPECT_EQ(rules->tabBar()->tabs()[i]->label(), tabs[i].label);
        EXPECT_EQ(rules->headingTitle()->text(), tabs[i].label);
        auto* shownPage = page(*rules);
        ASSERT_NE(shownPage, nullptr);
        EXPECT_EQ(typeid(*shownPage), tabs[i].page);
        expectStackedColumn(*shownPage);
        // The column check is content with a scroll range of 0, so real scrolling is demanded
        // separately, and of this page alone.
        if (i == 5) {
            EXPECT_GT(shownPage->maxVerticalScrollPosition(), 0.0) << "the scoring page scrolls";
        }
        for (const auto& e : shownPage->elements()) {
            // Only labels standing directly in the column are looked at; text in the cells of a
            // table is not reached.
            if (auto* label = dynamic_cast<app::AutoLabel*>(e.get())) {
                EXPECT_EQ(label->text().find('@'), std::string::npos) << "a text is missing: " << label->text();
            }
        }
    }
    // The page area stands 10 points in from the tab bar's line, the header and the screen's edges.
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();
    EXPECT_EQ(rules->content()->x(), 160.0);
    EXPECT_EQ(rules->content()->y(), 40.0);
    // The width loses 160 on the left and 10 on the right, the height 40 at the top and 10 at the
    // bottom.
    EXPECT_EQ(rules->content()->actualWidth(), w - 170.0);
    EXPECT_EQ(rules->content()->actualHeight(), h - 50.0);
}

TEST_F(TabScreensTest, TheScoringPageShowsTheSameTableHeadingThreeTimesAndTheTablesInOrder) {
    startApp("lv");
    auto* rules = open<RulesView>(menu::MainMenuPM::RULES_BTN);
    ASSERT_NE(rules, nullptr);
    openTab(*rules, 5);
    auto* p = page(*rules);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(elementIds(*p),
              (Ids{"content_1", "sub_title_1", "table_heading_1", "standard_table", "sub_title_2", "table_heading_2",
                   "vesk_table", "sub_title_3", "table_heading_3", "little_vesk_table", "sub_title_4", "content_2",
                   "table_heading_2_title", "table_heading_3_text", "galds_1_table", "table_heading_4_text",
                   "galds_2_table"}));
    // The cast to a reference throws std::bad_cast if the element at that index is not an
    // AutoLabel, which fails the test.
    const auto text = [&](std::size_t i) { return dynamic_cast<app::AutoLabel&>(*p->elements()[i]).text(); };
    // Indexes 2, 5 and 8 are table_heading_1 to table_heading_3 in the list above: three ids, one
    // text.
    EXPECT_EQ(text(2), text(5));
    EXPECT_EQ(text(2), text(8));
    EXPECT_EQ(text(2), "Iegūtie (+) un zaudētie (−) spēles punkti:");
}

// On the introduction page the terms follow the language read when the page is built: Latvian and Russian show
// all eleven, English all but the two suit terms, German also leaves out the dealer.
TEST_F(TabScreensTest, TheIntroductionsTermsFollowTheLanguage) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"lv", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"ru", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"en", {1, 2, 3, 4, 7, 8, 9, 10, 11}},
        {"de", {1, 2, 3, 4, 7, 8, 9, 11}}};
    startApp("en");
    auto* rules = open<RulesView>(menu::MainMenuPM::RULES_BTN);
    ASSERT_NE(rules, nullptr);
    for (const auto& [language, numbers] : cases) {
        SCOPED_TRACE(language);
        appConfig()->setCurrentLanguage(language);
        // The introduction is still the active page at this point, so another tab is opened first
        // to make the second tap a real change of page.
        openTab(*rules, 1);
        openTab(*rules, 0);  // a page is built anew each time its tab is opened
        auto* p = page(*rules);
        ASSERT_NE(p, nullptr);
        Ids expected{"content_1", "content_2"};
        // For English this gives 2 + 9 + 1 = 12 elements, with definition_7 right after
        // definition_4; the numbers in the ids are not closed up.
        for (int n : numbers) expected.push_back("definition_" + std::to_string(n));
        expected.push_back("content_3");
        EXPECT_EQ(elementIds(*p), expected);
        expectStackedColumn(*p);
    }
}

TEST_F(TabScreensTest, ADefinitionStandsInItsOwnColumnRightOfTheBulletedTerm) {
    startApp("ru");
    auto* rules = open<RulesView>(menu::MainMenuPM::RULES_BTN);
    ASSERT_NE(rules, nullptr);
    auto* p = page(*rules);
    ASSERT_NE(p, nullptr);
    // Index 2 follows content_1 and content_2, so it is the first definition.
    auto* first = dynamic_cast<DefinitionText*>(p->elements().at(2).get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), TabPageBase::DEFINITION_INDENT);
    EXPECT_EQ(first->therm()->text(), "• Разыгрывающий – ");
    const double thermWidth = first->therm()->label()->actualWidth();
    EXPECT_EQ(first->definition()->x(), thermWidth);
    // Measured inside the element, which itself starts at the indent: the definition therefore
    // ends exactly at the page's right edge.
    EXPECT_DOUBLE_EQ(first->definition()->x() + first->definition()->w(), p->pageWidth() - TabPageBase::DEFINITION_INDENT);
    EXPECT_EQ(first->height(), std::max(first->therm()->height(), first->definition()->height()));
}

TEST_F(TabScreensTest, TheAboutScreenHasTwoTabsEvenInTheLiteEditionAndBackReturnsToTheMenu) {
    const bool lite = app::AppConstants::liteVersion;
    app::AppConstants::liteVersion = true;
    startApp("de");
    auto* about = open<AboutView>(menu::MainMenuPM::ABOUT_BTN);
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(about->tabBar()->tabs().size(), 2u);
    EXPECT_EQ(about->tabBar()->tabs()[0]->label(), "Über Vesk");
    EXPECT_EQ(about->tabBar()->tabs()[1]->label(), "Danksagung");
    EXPECT_EQ(about->headingTitle()->text(), "Über Vesk");
    EXPECT_EQ(about->backButton()->label(), "Zurück");
    auto* aboutPage = page(*about);
    ASSERT_NE(aboutPage, nullptr);
    expectStackedColumn(*aboutPage);

    openTab(*about, 1);
    auto* thanks = dynamic_cast<AcknowledgementsPage*>(about->content()->activeScreen());
    ASSERT_NE(thanks, nullptr);
    EXPECT_NE(thanks->text().find("SDL2"), std::string::npos);
    EXPECT_NE(thanks->text().find("PT Serif"), std::string::npos);
    EXPECT_EQ(about->headingTitle()->text(), "Danksagung");

    tap(*about->backButton());
    settle();
    EXPECT_NE(shown<menu::MainMenuView>(), nullptr);
    app::AppConstants::liteVersion = lite;
}

// The rules tables' columns on the standard stage and on a phone stage.
class TableColumnsTest : public TabScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TableColumnsTest, TheRulesTablesColumnsFollowThePageWidth) {
    const bool phone = GetParam();
    const double stageW = phone ? 533 : 480;
    useStage(stageW, 320, phone);
    startApp("lv");  // the longest card labels
    auto* rules = open<RulesView>(menu::MainMenuPM::RULES_BTN);
    ASSERT_NE(rules, nullptr);
    // 160 points on the left and 10 on the right go off the stage, which leaves 480 - 170 = 310
    // for the page, or 533 - 170 = 363 on the phone.
    const double pageW = stageW - 170;
    const auto widths = [](const AbstractTable& t) {
        std::vector<double> out;
        for (unsigned c = 0; c < t.collumns(); ++c) out.push_back(t.cellAt(0, c)->w());
        return out;
    };
    // Each card label and its suit icons stay inside their cell.
    const auto expectCardsFit = [](const AbstractTable& t) {
        for (const auto& cell : t.cells()) {
            auto* card = dynamic_cast<CardCell*>(cell.get());
            if (card == nullptr) continue;
            double right = card->label()->x() + card->label()->label()->actualWidth();
            // Each icon replaces the value, so the last icon in the list decides; a cell without
            // icons is measured by its label.
            for (const auto& icon : card->icons()) right = icon->x() + icon->width();
            EXPECT_LE(right, card->w()) << card->label()->text() << " in a cell " << card->w() << " wide";
        }
    };
    const auto tableOf = [&](std::size_t i) {
        // Looked up on each call, as openTab replaces the page; the caller's dynamic_cast passes a
        // null through to its assertion.
        auto* p = page(*rules);
        return p ? p->elements().at(i).get() : nullptr;
    };

    openTab(*rules, 1);
    auto* values = dynamic_cast<CardValueTable*>(tableOf(2));
    ASSERT_NE(values, nullptr);
    // On a narrow page the tables take more than their share, so that card labels and suits fit their cells.
    const double valuesW = std::min(pageW, std::max(pageW * 0.6, 240.0));
    EXPECT_DOUBLE_EQ(values->w(), valuesW);
    EXPECT_EQ(widths(*values), (std::vector<double>{valuesW - 30, 30}));
    expectCardsFit(*values);
    std::vector<std::string> points;
    for (unsigned r = 0; r < 8; ++r) points.push_back(dynamic_cast<TextCell&>(*values->cellAt(r, 1)).label()->text());
    EXPECT_EQ(points, (std::vector<std::string>{"11", "10", "4", "3", "2", "0", "0", "0"}));

    openTab(*rules, 2);
    auto* trumps = dynamic_cast<CardWeightTableContainer*>(tableOf(2));
    ASSERT_NE(trumps, nullptr);
    // Two tables share the width with 10 points between them. Standard: 0.7 * 310 = 217 is raised
    // to 340 and cut to the page's 310, so half is 300 / 2 = 150. Phone: 340 fits into 363, so
    // half is 165. The shift works on a whole number and drops an odd point.
    const double half = static_cast<int>(std::min(pageW, std::max(pageW * 0.7, 340.0)) - 10) >> 1;
    EXPECT_EQ(widths(*trumps->left()), (std::vector<double>{40, half - 40}));
    EXPECT_EQ(widths(*trumps->right()), (std::vector<double>{40, half - 40}));
    EXPECT_EQ(trumps->right()->x(), half + 10);
    EXPECT_EQ(trumps->h(), trumps->left()->h()) << "eight rows against six";
    expectCardsFit(*trumps->left());
    expectCardsFit(*trumps->right());

    openTab(*rules, 5);
    const double tableW = std::floor(pageW - 5);
    // With tableW 305 this is 235 / 3 = 78.3, cut to 78; with 358 it is exactly 96. Rounding down
    // keeps the sum of the columns from exceeding the table.
    const double third = std::floor((tableW - 70) / 3);
    for (std::size_t i : {3u, 6u}) {
        auto* t = dynamic_cast<StandardGameTable*>(tableOf(i));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(widths(*t), (std::vector<double>{70, third, third, third})) << t->id();
    }
    auto* little = dynamic_cast<LittleVeskGameTable*>(tableOf(9));
    ASSERT_NE(little, nullptr);
    // 305 / 4 gives 76 and 358 / 4 gives 89; all four columns are equal, without the fixed 70 of
    // the two tables before.
    const double quarter = std::floor(tableW / 4);
    EXPECT_EQ(widths(*little), (std::vector<double>{quarter, quarter, quarter, quarter}));
    EXPECT_EQ(little->cellAt(0, 0)->h(), little->cellAt(0, 1)->h()) << "the empty cell takes its row's height";
    for (std::size_t i : {14u, 16u}) {
        auto* t = dynamic_cast<GaldsGameTable*>(tableOf(i));
        ASSERT_NE(t, nullptr);
        // No fixed first column here either: 101 on the standard stage, 119 on the phone.
        const double w3 = std::floor(tableW / 3);
        EXPECT_EQ(widths(*t), (std::vector<double>{w3, w3, w3})) << t->id();
    }
    // Every table lies inside the page.
    for (const auto& e : page(*rules)->elements()) EXPECT_LE(e->x() + e->width(), pageW + 4) << e->id();
}

INSTANTIATE_TEST_SUITE_P(Stages, TableColumnsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& stage) { return stage.param ? "Phone" : "Standard"; });

}  // namespace
}  // namespace vesk::screens::info
