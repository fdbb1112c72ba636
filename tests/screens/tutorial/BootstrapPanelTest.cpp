/*
 * Runs a BootstrapPanel on a test stage and checks its state, position, size and events after
 * button taps, handle drags and direct calls. Texts have to be in the language store before
 * build() constructs the panel, so a test that wants a long text calls setTexts() ahead of it.
 * Button events land by name in one shared list, which shows their order as well as their number.
 * Slides run on the test clock, so the drag tests advance it before they read where the drawer
 * came to rest.
 */
#include "screens/tutorial/BootstrapPanel.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/model/TextItem.hpp"
#include "app/parser/StylesheetHelper.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "screens/tutorial/BootstrapEvent.hpp"

namespace vesk::screens::tutorial {
namespace {

class BootstrapPanelTest : public app::viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        useThemedAppContent();
        // The app's own style sheet gives the drawer's text formats.
        std::ifstream css(app::viewtest::contentRoot() / "content/css/style.css");
        std::stringstream sheet;
        sheet << css.rdbuf();
        style()->addCssStyleList(app::StylesheetHelper::parseStringToStyleList(sheet.str()));
        // The default is short; the tests for scrolling call setTexts() again before build().
        setTexts("A short text.");
    }
    void TearDown() override {
        // The drawer is null until build() has run, and it is disposed before the base class takes
        // down the set-up it lives in.
        if (drawer) drawer->dispose();
        ViewFixture::TearDown();
    }
    void setTexts(const std::string& text) {
        language()->addTextList("tutorial", {
            std::make_shared<app::TextItem>("step_1_headline", "Welcome"),
            std::make_shared<app::TextItem>("step_1_txt", text),
            std::make_shared<app::TextItem>("step_2_headline", "Your hand"),
            std::make_shared<app::TextItem>("step_2_txt", "Eight cards."),
            std::make_shared<app::TextItem>("previous_btn", "Back"),
            std::make_shared<app::TextItem>("next_btn", "Next"),
            std::make_shared<app::TextItem>("end_btn", "End"),
        });
    }
    void build() {
        drawer = std::make_shared<BootstrapPanel>();
        // The three listeners are in place before the panel joins the stage, and each adds its own
        // name, so a button wired to the wrong event shows up as a wrong word in the list.
        drawer->addEventListener(BootstrapEvent::NEXT, "n", [this](platform::Event&) { events.push_back("next"); });
        drawer->addEventListener(BootstrapEvent::PREVIOUS, "p", [this](platform::Event&) { events.push_back("previous"); });
        drawer->addEventListener(BootstrapEvent::END, "e", [this](platform::Event&) { events.push_back("end"); });
        stage->addChild(drawer);
        frame();
    }
    // Opens the drawer, then closes it, so that its handle is enabled and it rests closed.
    void closeWithHandleEnabled() {
        // A newly built drawer has its handle disabled, so a drag straight after build() would not
        // exercise the handle. Each 500 on the clock gives the slide time to finish.
        drawer->show();
        frame(500);
        drawer->hide();
        frame(500);
    }
    // Drags the handle by dx points in steps of 1, the last step in the direction `lastStep`.
    void dragHandle(double dx, double lastStep) {
        const auto r = drawer->hideButton()->getBounds(nullptr);
        double x = r.x + r.width / 2, y = r.y + r.height / 2;
        touches->touchBegan(1, x, y);
        const double step = dx > 0 ? 1 : -1;
        // The cast drops the fraction: a dx of 70.5 gives 70 moves of 1, and a lastStep of 1
        // brings the total to 71.
        for (int i = 0; i < static_cast<int>(std::abs(dx)); ++i) touches->touchMoved(1, x += step, y);
        touches->touchMoved(1, x += lastStep, y);
        // The release happens where the last move ended, so it adds no distance of its own.
        touches->touchEnded(1, x, y);
        frame(500);
    }

    std::shared_ptr<BootstrapPanel> drawer;
    std::vector<std::string> events;
};

TEST_F(BootstrapPanelTest, ItIsBuiltClosedOnTheLeftWithItsHandleAtTheScreenEdge) {
    build();
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_HIDDEN);
    // Closed on the left means shifted out by the full width, yet the handle starts at screen x 0,
    // so it sits just beyond the panel's right edge and stays reachable.
    EXPECT_DOUBLE_EQ(drawer->x(), -drawer->w());
    EXPECT_NEAR(drawer->hideButton()->getBounds(nullptr).x, 0.0, 1e-9);
    EXPECT_FALSE(drawer->hideButton()->isEnabled());
    EXPECT_GE(drawer->w(), drawer->minBootstrapWidth());
}

TEST_F(BootstrapPanelTest, BlockingAndEnablingDoNotCount) {
    build();
    drawer->blockButtons(BootstrapButtonList::ALL);
    drawer->blockButtons(BootstrapButtonList::ALL);
    // Two blocks are undone by a single enable, so blocking is a state and not a counter. The
    // previous button is left out of the combined flags and therefore stays blocked and half
    // transparent.
    drawer->enableButtons(BootstrapButtonList::NEXT | BootstrapButtonList::END);
    EXPECT_FALSE(drawer->btnPrevious()->isEnabled());
    EXPECT_DOUBLE_EQ(drawer->btnPrevious()->alpha(), 0.5);
    EXPECT_TRUE(drawer->btnNext()->isEnabled());
    EXPECT_DOUBLE_EQ(drawer->btnNext()->alpha(), 1.0);
    EXPECT_TRUE(drawer->btnEnd()->isEnabled());
}

TEST_F(BootstrapPanelTest, EachButtonReportsItsOwnEventAndABlockedOneNone) {
    build();
    // Passing false opens the drawer without a slide, so one frame is enough before the buttons
    // are tapped.
    drawer->show(false);
    frame();
    tap(*drawer->btnNext());
    tap(*drawer->btnPrevious());
    tap(*drawer->btnEnd());
    drawer->blockButtons(BootstrapButtonList::NEXT);
    // This fourth tap must leave no trace: the list still ends with "end".
    tap(*drawer->btnNext());
    EXPECT_EQ(events, (std::vector<std::string>{"next", "previous", "end"}));
}

TEST_F(BootstrapPanelTest, ATextLongerThanTheStageScrollsInADrawerAsHighAsTheStage) {
    // One unbroken run of letters, long enough to need more height than the stage's 360.
    setTexts(std::string(4000, 'w'));
    build();
    EXPECT_DOUBLE_EQ(drawer->h(), 360);
    const auto next = drawer->btnNext()->getBounds(drawer.get());
    EXPECT_LE(next.y + next.height, 360);
    // The visible text area is lower than the label inside it, which is what makes the text
    // scroll.
    EXPECT_LT(drawer->txt()->actualHeight(), drawer->txt()->label()->actualHeight());
}

TEST_F(BootstrapPanelTest, ANewTextStartsAtItsFirstLineAndKeepsSideAndState) {
    setTexts(std::string(4000, 'w'));
    build();
    drawer->show(false);
    // The old text is scrolled away from its top first; otherwise the check for 0 would pass even
    // if changeText() left the scroll position alone.
    drawer->txt()->setVerticalScrollPosition(200);
    drawer->changeText("step_2_headline", "step_2_txt");
    EXPECT_EQ(drawer->header()->text(), "Your hand");
    EXPECT_EQ(drawer->txt()->text(), "Eight cards.");
    EXPECT_DOUBLE_EQ(drawer->txt()->verticalScrollPosition(), 0);
    // The long text had stretched the drawer to 360, so the short one must shrink it again.
    EXPECT_LT(drawer->h(), 360);
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_VISIBLE);
    EXPECT_DOUBLE_EQ(drawer->x(), 0);
}

TEST_F(BootstrapPanelTest, DraggingTheHandleOpensOrClosesByAQuarterOfTheWidth) {
    build();
    closeWithHandleEnabled();
    const double w = drawer->w();
    // With a width of 200 the limit is 50: this drag makes 60 moves plus 1, which is 61 and opens
    // the drawer. The second drag below makes 40 plus 1, which is 41, and the drawer falls back.
    dragHandle(w * 0.25 + 10, 1);
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_VISIBLE);
    EXPECT_DOUBLE_EQ(drawer->x(), 0);

    // The first drag left the drawer open, so it is closed again to give the second the same
    // start.
    closeWithHandleEnabled();
    dragHandle(w * 0.25 - 10, 1);
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_HIDDEN);
    EXPECT_DOUBLE_EQ(drawer->x(), -w);
}

TEST_F(BootstrapPanelTest, ATapOnTheHandleChangesNothing) {
    build();
    closeWithHandleEnabled();
    tap(*drawer->hideButton());
    frame(500);
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_HIDDEN);
    EXPECT_DOUBLE_EQ(drawer->x(), -drawer->w());
}

TEST_F(BootstrapPanelTest, OnTheRightTheHandleIsMirroredAndDraggingRightCloses) {
    build();
    drawer->show();
    frame(500);
    drawer->setPosition(BootstrapPanelBase::RIGHT);
    const double w = drawer->w();
    EXPECT_DOUBLE_EQ(drawer->x(), 640 - w);
    EXPECT_DOUBLE_EQ(drawer->hideButton()->scaleX(), -1);
    // The mirrored handle lies on the panel's left side, so its right edge may not reach past the
    // panel's left edge; the tiny margin absorbs rounding.
    EXPECT_LE(drawer->hideButton()->getBounds(nullptr).x + drawer->hideButton()->getBounds(nullptr).width,
              640 - w + 1e-9);
    dragHandle(w * 0.25 + 10, 1);
    EXPECT_EQ(drawer->currentState(), BootstrapPanelBase::STATE_HIDDEN);
    // Closed on the right puts the panel's left edge at the stage width, just out of view.
    EXPECT_DOUBLE_EQ(drawer->x(), 640);
}

}  // namespace
}  // namespace vesk::screens::tutorial
