// The tutorial walked as a user walks it: the real tutorial screen pushed on a stack navigator, the drawer's
// buttons tapped, cards double-tapped and the bid chosen through the touch processor, on the manual clock.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/controller/ManagerController.hpp"
#include "app/domain/ViewList.hpp"
#include "app/domain/VeskInfo.hpp"
#include "game/domain/GameState.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/support/TestDeck.hpp"
#include "game/vo/ChatEntryVO.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/game/components/Chest.hpp"
#include "screens/game/components/DecisionPopup.hpp"
#include "screens/game/components/TabMenu.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"
#include "screens/support/GameScreenFixture.hpp"
#include "screens/tutorial/BootstrapEvent.hpp"
#include "screens/tutorial/TutorialModel.hpp"
#include "screens/tutorial/TutorialPM.hpp"
#include "screens/tutorial/TutorialStep.hpp"
#include "screens/tutorial/TutorialView.hpp"
#include "screens/tutorial/TutorialTestSupport.hpp"

namespace vesk::screens::tutorial {
namespace {

using Ids = std::vector<std::string>;

// Opens the tutorial on a navigator and compares what the screen shows with what pm and model
// hold. view stays null until open() or the test itself sets it, and drawer(), next() and back()
// all go through it.
class TutorialWalkTest : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useStage(1280, 720);
        // Every card gets the same plain face, since these tests compare ids and positions and not
        // pictures.
        test::useDeck([](const std::string&) {
            return platform::Texture::fromColor(testing::FACE_WIDTH, testing::FACE_HEIGHT, 0xFFF4F0E6);
        });
        navigator = test::useNavigator(*stage);
        pm = service<TutorialPM>(TutorialPM::ID);
        model = service<TutorialModel>(TutorialModel::ID);
    }

    void TearDown() override {
        app::VeskInfo::IS_TUTORIAL = false;
        // pm is still null if SetUp did not get as far as the lookup. Cleaning comes before the
        // navigator is let go and the base class is taken down.
        if (pm) pm->clean();
        navigator.reset();
        GameScreenFixture::TearDown();
    }

    // Opens the tutorial as the main menu does and waits for the drawer to slide open.
    void open() {
        // The flag is set before the push, so it already holds while the screen comes up.
        app::VeskInfo::IS_TUTORIAL = true;
        navigator->pushScreen(app::ViewList::TUTORIAL);
        settle();
        view = test::shownTutorial(*navigator);
        // ASSERT_TRUE needs a function returning void, so open() stores the screen in view and
        // does not return it.
        ASSERT_TRUE(view);
        ASSERT_EQ(pm->currentStep(), 1u);
    }

    BootstrapPanelBase& drawer() { return *view->bootstrap(); }
    // Settling matters between steps: Next is blocked while a card flies, and a tap during that
    // time would be lost.
    void next() { tap(*drawer().btnNext()); settle(); }
    void back() { tap(*drawer().btnPrevious()); settle(); }

    // The lent hand cards from left to right.
    Ids hand() const {
        // This is a copy, so sorting by x leaves the order of pm's own list alone.
        std::vector<std::shared_ptr<game::Card>> cards = pm->cardList();
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
        Ids ids;
        for (const auto& card : cards) ids.push_back(card->data()->id());
        return ids;
    }
    // Gives null when no lent card has the id, so the result also serves as a check that a card is
    // back in the hand.
    std::shared_ptr<game::Card> card(const std::string& id) const {
        for (const auto& c : pm->cardList()) {
            if (c->data() && c->data()->id() == id) return c;
        }
        return nullptr;
    }
    Ids trick() const {
        Ids ids;
        // Each pair's value holds a pointer to the card, hence the double dereference; the ids
        // come out in the order of the list.
        for (const auto& pair : model->currentCardsInPlay()) ids.push_back((*pair->valueAs<vesk::game::CardPtr>())->id());
        return ids;
    }
    static Ids ids(const TutorialModel::CardList& list) {
        Ids out;
        for (const auto& c : list) out.push_back(c->id());
        return out;
    }
    void doubleTap(const platform::DisplayObject& object) {
        // The point is measured once, so both taps hit the same spot even if the card moves after
        // the first.
        const auto at = centreOf(object);
        down(at.x, at.y);
        up(at.x, at.y);
        // The pause separates the two taps but is short enough for them to count as one double
        // tap.
        frame(100);
        down(at.x, at.y);
        up(at.x, at.y);
        frame();
    }
    bool buttonEnabled(const std::shared_ptr<platform::Button>& button) const { return button->isEnabled(); }

    std::shared_ptr<platform::StackScreenNavigator> navigator;
    std::shared_ptr<TutorialPM> pm;
    std::shared_ptr<TutorialModel> model;
    std::shared_ptr<TutorialView> view;
};

const Ids DEALT = {"queen_club", "jack_spade", "ace_club", "10_club", "king_club", "9_club", "ace_spade", "10_spade"};
// The dealt eight with the two table cards sorted in: queen_spade goes second and jack_club third,
// and the other cards keep their order.
const Ids WITH_TALON = {"queen_club", "queen_spade", "jack_club", "jack_spade", "ace_club",
                        "10_club",    "king_club",   "9_club",    "ace_spade",  "10_spade"};

TEST_F(TutorialWalkTest, OpensOnTheScriptedDealWithOnlyNextAndEnd) {
    open();
    EXPECT_EQ(hand(), DEALT);
    EXPECT_EQ(ids(model->tableCards()), (Ids{"queen_spade", "jack_club"}));
    EXPECT_EQ(model->gameInfo()->userList()->size(), 3u);
    EXPECT_EQ(model->messageList()->length(), 1u);
    EXPECT_FALSE(buttonEnabled(drawer().btnPrevious()));
    EXPECT_TRUE(buttonEnabled(drawer().btnNext()));
    EXPECT_TRUE(buttonEnabled(drawer().btnEnd()));
    EXPECT_EQ(drawer().currentState(), BootstrapPanelBase::STATE_VISIBLE) << "the drawer slides open after the push";
    // The menu and its exit button are checked only if they exist, while the tab menu below is
    // required.
    if (auto menu = view->gameMenu(); menu && menu->exitButton()) {
        EXPECT_FALSE(menu->exitButton()->isEnabled());
    }
    ASSERT_TRUE(view->tabMenu());
    EXPECT_TRUE(view->tabMenu()->blocked());
}

TEST_F(TutorialWalkTest, NextWalksToTheEndAndPreviousUndoesEveryStep) {
    open();
    std::size_t mostLent = 0;
    // Indexed by step - 1, so the drawer is on the right at steps 4 and 5 and on the left
    // otherwise.
    const Ids sides = {"L", "L", "L", "R", "R", "L", "L", "L", "L"};
    for (unsigned step = 2; step <= 9; ++step) {
        next();
        ASSERT_EQ(pm->currentStep(), step);
        EXPECT_EQ(pm->currentStepId(), pm->stepsOrder()[step - 1]);
        EXPECT_EQ(drawer().position(), sides[step - 1] == "R" ? BootstrapPanelBase::RIGHT : BootstrapPanelBase::LEFT)
            << "step " << step;
        // next() has settled by now, so the cover's hole must match the target exactly and not
        // merely be on its way.
        EXPECT_EQ(view->cover()->holeX(), pm->coverInfo().x) << "the hole has arrived at step " << step;
        EXPECT_EQ(view->cover()->holeWidth(), pm->coverInfo().width) << "step " << step;
        mostLent = std::max(mostLent, pm->cardList().size());
        if (step == 7) {
            EXPECT_EQ(hand(), WITH_TALON);
            // 10_spade came with the deal and gives the normal height; the two cards from the
            // table sit 20 higher, which means a smaller y.
            const double base = card("10_spade")->y();
            EXPECT_EQ(card("queen_spade")->y(), base - 20);
            EXPECT_EQ(card("jack_club")->y(), base - 20);
        }
    }
    // No card was touched on this walk: Next itself buried two cards and played one. The played
    // card is the leftmost of the ten, and the buried ones are the last two, taken from the right
    // end.
    EXPECT_EQ(trick(), (Ids{"7_diamond", "8_diamond", "queen_club"})) << "the user's strongest playable card";
    EXPECT_EQ(ids(model->digingCardList()), (Ids{"10_spade", "ace_spade"})) << "the weakest two are buried";
    EXPECT_EQ(model->currentState(), vesk::game::GameState::PLAYING);
    EXPECT_FALSE(buttonEnabled(drawer().btnNext()));
    EXPECT_TRUE(buttonEnabled(drawer().btnPrevious()));
    EXPECT_TRUE(buttonEnabled(drawer().btnEnd()));

    back();  // to 8: the played card is back, the two scripted cards stay
    EXPECT_EQ(pm->currentStep(), 8u);
    EXPECT_EQ(trick(), (Ids{"7_diamond", "8_diamond"}));
    EXPECT_TRUE(card("queen_club"));
    back();  // to 7: the buried cards are back, the talon raised, the box empty
    EXPECT_EQ(hand(), WITH_TALON);
    EXPECT_TRUE(model->digingCardList().empty());
    EXPECT_TRUE(view->diggingBox()->cards().empty());
    back();  // to 6: the dealt eight again
    EXPECT_EQ(hand(), DEALT);
    EXPECT_EQ(model->currentState(), "");
    // Starts from step 6, so the first back() lands on 5. The count is unsigned, but the loop ends
    // as soon as it drops from 1 to 0.
    for (unsigned step = 5; step >= 1; --step) {
        back();
        ASSERT_EQ(pm->currentStep(), step);
    }
    EXPECT_FALSE(buttonEnabled(drawer().btnPrevious()));
    // Eight dealt cards plus two from the table: going forward never lends more than ten at once.
    EXPECT_LE(mostLent, 10u);
}

TEST_F(TutorialWalkTest, BuryingAndPlayingByHandMoveTheWalkOn) {
    open();
    // Six taps from step 1 lead to step 7, where cards are buried.
    for (int i = 0; i < 6; ++i) next();
    ASSERT_EQ(pm->currentStep(), 7u);
    doubleTap(*card("ace_club"));
    doubleTap(*card("10_club"));
    auto box = view->diggingBox();
    ASSERT_EQ(box->cards().size(), 2u);
    ASSERT_TRUE(box->confirmButton());
    // Confirming the two cards moves on to step 8 without a tap on Next.
    tap(*box->confirmButton());
    settle();
    ASSERT_EQ(pm->currentStep(), 8u);
    EXPECT_EQ(ids(model->digingCardList()), (Ids{"ace_club", "10_club"}));
    // Only trumps follow the led seven of diamonds.
    EXPECT_TRUE(card("9_club")->blocked());
    EXPECT_FALSE(card("jack_spade")->blocked());
    doubleTap(*card("9_club"));
    settle();
    EXPECT_EQ(pm->currentStep(), 8u) << "a blocked card plays nothing";
    // doubleTap() ends with a single frame and does not settle, so the next check sees the card
    // still in flight.
    doubleTap(*card("jack_spade"));
    EXPECT_FALSE(buttonEnabled(drawer().btnNext())) << "blocked while the card flies";
    // This tap must not play another card: the trick below holds three, with the card chosen by
    // hand last.
    tap(*drawer().btnNext());
    settle();
    EXPECT_EQ(pm->currentStep(), 9u);
    EXPECT_EQ(trick(), (Ids{"7_diamond", "8_diamond", "jack_spade"}));
}

TEST_F(TutorialWalkTest, TheBidMovesTheWalkOnOnceAndOtherBidsDoNothing) {
    open();
    for (int i = 0; i < 5; ++i) next();
    ASSERT_EQ(pm->currentStep(), 6u);
    auto* popup = dynamic_cast<game::DecisionPopup*>(&view->decisionPopup()->display());
    ASSERT_TRUE(popup && popup->content());
    EXPECT_EQ(popup->y(), 15) << "slid in";
    // The hole's target follows the popup, so both have the same y.
    EXPECT_EQ(pm->coverInfo().y, 15);
    const auto bid = [&popup](const std::string& id) -> platform::Button& {
        for (const auto& button : popup->content()->buttons()) {
            if (button->name() == id) return *button;
        }
        // The lambda returns a reference and has no null to give back; throwing makes a wrong id
        // fail the test at once.
        throw std::invalid_argument("no bid " + id);
    };
    tap(bid("pass_turn"));
    settle();
    EXPECT_EQ(pm->currentStep(), 6u) << "only taking the table cards answers in the tutorial";
    // There is no settle() after this tap, so the tap on Next and the repeated bid both fall into
    // the running transition. If either counted, the walk would pass step 7.
    tap(bid("take_cards"));
    EXPECT_FALSE(buttonEnabled(drawer().btnNext()));
    tap(*drawer().btnNext());
    tap(bid("take_cards"));
    settle();
    EXPECT_EQ(pm->currentStep(), 7u) << "arrives once";
    EXPECT_EQ(hand(), WITH_TALON);
}

TEST_F(TutorialWalkTest, EndLeavesNothingRunningAndAReopeningStartsAfresh) {
    // The screen is pushed by hand here, because open() settles and would let the animations
    // finish that End has to interrupt.
    app::VeskInfo::IS_TUTORIAL = true;
    navigator->pushScreen(app::ViewList::TUTORIAL);
    // End while the push has just ended: the deal still fades in and the drawer still slides.
    for (int i = 0; i < 100 && !(pm->inited()); ++i) frame(16);
    ASSERT_TRUE(pm->inited());
    view = test::shownTutorial(*navigator);
    frame(250);
    ASSERT_TRUE(pm->hasRunningTweens());
    tap(*drawer().btnEnd());
    // Checked before settle(): the flag and the animations must be gone with the tap itself, while
    // the return to the root screen may take time.
    EXPECT_FALSE(app::VeskInfo::IS_TUTORIAL);
    EXPECT_FALSE(pm->hasRunningTweens());
    settle();
    EXPECT_EQ(navigator->activeScreenID(), "root");
    EXPECT_EQ(pm->currentStep(), 1u);
    EXPECT_EQ(model->gameInfo()->userList()->size(), 0u);
    EXPECT_TRUE(pm->cardList().empty()) << "every card back in its pool";

    open();
    for (int i = 0; i < 4; ++i) next();
    model->messageList()->addItem(std::make_shared<vesk::game::ChatEntryVO>("x", "y"));
    EXPECT_EQ(model->gameInfo()->userList()->size(), 3u);
    EXPECT_EQ(hand(), DEALT);
    for (int i = 0; i < 4; ++i) back();
    // The opening entry and the one added at step 5 make two, which is within the three that are
    // kept, so walking back removes neither.
    EXPECT_EQ(model->messageList()->length(), 2u) << "the chat keeps its first three entries";
    tap(*drawer().btnEnd());
    settle();
    open();
    // The added entry is gone after ending and reopening, which leaves just the one the opening
    // brings.
    EXPECT_EQ(model->messageList()->length(), 1u);
}

}  // namespace
}  // namespace vesk::screens::tutorial
