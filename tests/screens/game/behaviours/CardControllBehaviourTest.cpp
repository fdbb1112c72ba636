/*
 * Sends simulated fingers and timed frames to the controller of a card hand and checks when a
 * touch becomes a double tap, a magnified card or a drag. The fixture gives each of five hand
 * cards its own drag behaviour, and gives the controller two lookups, from card to behaviour and
 * from card name to resting depth. Tests turn switches on, touch stage points and advance time
 * with frame(), because the gestures depend on elapsed time. Results are read from two logs, one
 * for double taps and one for drag events, and from the cards' scale, position, depth and blocked
 * flag.
 */
#include "screens/game/behaviours/CardControllBehaviour.hpp"

#include <map>
#include <vector>

#include "screens/game/behaviours/CardControllEvent.hpp"
#include "screens/game/behaviours/DragDropEvent.hpp"
#include "screens/game/components/TableDropTarget.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

// Five hand cards as the game screen lays them out: anchored at their bottom-left corner on the base line 350,
// 45 points apart (three quarters of their 60-point width), each over its left neighbour; a drop area above.
class CardControllBehaviourTest : public GameScreenFixture {
protected:
    static constexpr double BASE = 350.0;

    void SetUp() override {
        GameScreenFixture::SetUp();
        pools = service<GameViewAssetsController>(GameViewAssetsController::ID);
        table = std::make_shared<TableDropTarget>();
        table->setSize(200, 120);
        table->setPosition(400, 0);
        view->addChild(table);
        for (int i = 0; i < 5; ++i) {
            auto card = pools->getCard();
            card->setData(cardVO("card" + std::to_string(i)));
            // The name is the id that getStartIndexByCardID searches for below, so it has to be
            // unique within the hand.
            card->setName("card" + std::to_string(i));
            card->setAlpha(1.0);
            // With the pivot on the bottom edge, y is the base line, and a card growing from scale
            // 0.5 to 1 rises from that line instead of sinking below it.
            card->alignPivot(0, testing::FACE_HEIGHT);
            card->setPosition(10 + 45 * i, BASE);
            hand->addChild(card);
            auto behaviour = pools->getDragDropBehaviour();
            // addOwner clears targets, listeners and the auto-reset flag, so it has to come before
            // the lines that set them.
            behaviour->addOwner(card);
            behaviour->setAutoReset(true);
            behaviour->addTarget(table);
            behaviour->addCorrectTarget(table);
            // All five behaviours write to the same log, so an empty dragEvents means that no card
            // of the hand raised a drag event.
            behaviour->dispatcher()->add("log", [this](const std::string& id, platform::Object*, const platform::Data&) {
                dragEvents.push_back(id);
            });
            // The key is a bare pointer; the cards vector holds the shared pointer that keeps it
            // valid.
            behaviours[card.get()] = behaviour;
            cards.push_back(card);
        }
        controller = std::make_shared<CardControllBehaviour>();
        controller->addOwner(view);
        controller->cardHand = hand;
        controller->dispatcher()->add("taps", [this](const std::string& id, platform::Object*, const platform::Data& d) {
            if (id == CardControllEvent::DOUBLE_TAP) tapped.push_back(dataCast<std::shared_ptr<Card>>(d));
        });
        // For a card that is not in the map, operator[] adds an empty entry and the controller
        // gets a null behaviour.
        controller->getDragDropBehaviourByTarget = [this](const std::shared_ptr<Card>& c) { return behaviours[c.get()]; };
        // The answer is the dealing order, not the current child order, which changes while a card
        // is on top. Card 1 still gives 1 while it lies at depth 4; an unknown name gives -1.
        controller->getStartIndexByCardID = [this](const std::string& id) {
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (cards[i]->name() == id) return static_cast<int>(i);
            }
            return -1;
        };
        // Comes after the owner, the hand and both lookups are set, so the controller starts with
        // everything it works on.
        controller->init();
    }

    void TearDown() override {
        // The controller goes first, while the cards and behaviours it refers to still exist; the
        // pools are emptied after it.
        controller->destroy();
        pools->reset();
        GameScreenFixture::TearDown();
    }

    // Leaves the zoom switch alone: the long-press tests get a magnifier without setting it, so
    // zoom is on from the start.
    void enableAll() {
        controller->setCardTapEnabled(true);
        controller->setCardDragEnabled(true);
    }

    // A point on the visible part of card i.
    static platform::Point on(int i) { return {10 + 45.0 * i + 20, BASE - 40}; }

    std::shared_ptr<GameViewAssetsController> pools;
    std::shared_ptr<TableDropTarget> table;
    std::vector<std::shared_ptr<Card>> cards;
    std::map<const Card*, std::shared_ptr<DragDropBehaviour>> behaviours;
    std::shared_ptr<CardControllBehaviour> controller;
    std::vector<std::shared_ptr<Card>> tapped;
    std::vector<std::string> dragEvents;
};

// The second touch begins firstHold + gap ms after the first one, so a case can fail on the gap
// alone or on the total.
struct TapCase {
    const char* name;
    double firstHold;  // ms the first finger stays down
    double gap;        // ms between the first finger's lift and the second's touch
    bool doubleTap;
};

class DoubleTapTest : public CardControllBehaviourTest, public ::testing::WithParamInterface<TapCase> {};

// The expected count is exact: a double tap is reported once, not once for each tap.
TEST_P(DoubleTapTest, TwoTapsAreOneDoubleTapOnlyWithinBothWindows) {
    enableAll();
    const auto c = GetParam();
    const auto p = on(2);
    down(p.x, p.y);
    frame(c.firstHold);
    up(p.x, p.y);
    frame(c.gap);
    down(p.x, p.y);
    frame(50);
    up(p.x, p.y);
    ASSERT_EQ(tapped.size(), c.doubleTap ? 1u : 0u);
    if (c.doubleTap) {
        EXPECT_EQ(tapped[0], cards[2]);
    }
}

// The second touch comes 300, 360 and 550 ms after the first. The last case has a gap of only 150
// ms, shorter than the 250 ms that passes in the first, so it is the long first hold that rules it
// out.
INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest,
                         ::testing::Values(TapCase{"within", 50, 250, true},
                                           TapCase{"justAfterTheTapTime", 50, 310, false},
                                           TapCase{"pastTheWindowOfTheFirstTouch", 400, 150, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CardControllBehaviourTest, ASingleTapRaisesNothingAndTapOffIgnoresDoubleTaps) {
    controller->setCardTapEnabled(true);
    tapAt(on(1).x, on(1).y);
    EXPECT_TRUE(tapped.empty());
    // A full second separates the single tap from the pair below, so the three cannot be counted
    // together.
    frame(1000);
    controller->setCardTapEnabled(false);
    tapAt(on(1).x, on(1).y);
    tapAt(on(1).x, on(1).y);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(CardControllBehaviourTest, ALongPressOpensTheMagnifierAndTheFingerWalksAcrossTheHand) {
    enableAll();
    down(on(1).x, on(1).y);
    // 850 ms is just short of the long press; the next 50 ms bring the hold to 900.
    frame(850);
    EXPECT_FALSE(controller->zooming());
    frame(50);
    ASSERT_TRUE(controller->zooming()) << "900 ms make a long press";
    EXPECT_EQ(hand->getChildIndex(cards[1].get()), 4) << "the magnified card on top";
    for (auto& [card, behaviour] : behaviours) EXPECT_TRUE(behaviour->blocked()) << "drags paused";
    frame(400);
    EXPECT_DOUBLE_EQ(cards[1]->scaleX(), 1.0);

    // The finger walks right, staying low: the magnifier follows, the card left behind goes back.
    move(on(3).x, on(3).y);
    // Gives both size changes time to finish: card 3 growing to 1.0 and card 1 shrinking to the
    // hand's 0.5.
    frame(400);
    EXPECT_DOUBLE_EQ(cards[3]->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(cards[1]->scaleX(), 0.5);
    // Card 1 returns to its dealt depth, not merely below the new top card, so the overlap of the
    // hand looks as before.
    EXPECT_EQ(hand->getChildIndex(cards[1].get()), 1);
    EXPECT_EQ(hand->getChildIndex(cards[3].get()), 4);

    // Over a blocked card the magnifier stays where it is.
    cards[0]->setBlocked(true);
    // The finger is now over card 0 while card 3 stays magnified, so the lift below has to close
    // the magnifier of a card that is not under the finger.
    move(on(0).x, on(0).y);
    frame(400);
    EXPECT_DOUBLE_EQ(cards[3]->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(cards[0]->scaleX(), 0.5);

    up(on(0).x, on(0).y);
    frame(400);
    EXPECT_FALSE(controller->zooming());
    EXPECT_DOUBLE_EQ(cards[3]->scaleX(), 0.5);
    EXPECT_EQ(hand->getChildIndex(cards[3].get()), 3);
    EXPECT_TRUE(behaviours[cards[0].get()]->blocked()) << "a blocked card's drag stays blocked";
    EXPECT_FALSE(behaviours[cards[2].get()]->blocked()) << "the others are resumed";
    EXPECT_TRUE(dragEvents.empty());
}

// Only the upward distance is tested here: 50 points keep the magnifier open, 51 close it and
// start the drag within the same move.
TEST_F(CardControllBehaviourTest, TheMagnifierTurnsIntoADragOnlyPastFiftyPointsUp) {
    enableAll();
    const auto p = on(2);
    down(p.x, p.y);
    frame(900);
    ASSERT_TRUE(controller->zooming());
    move(p.x, p.y - 50);
    EXPECT_TRUE(controller->zooming());
    EXPECT_TRUE(dragEvents.empty());
    move(p.x, p.y - 51);
    EXPECT_FALSE(controller->zooming());
    EXPECT_TRUE(controller->dragging());
    ASSERT_FALSE(dragEvents.empty());
    EXPECT_EQ(dragEvents.front(), DragDropEvent::START);
    frame(400);
    EXPECT_DOUBLE_EQ(cards[2]->scaleX(), 1.0) << "the dragged card keeps its full size";
}

TEST_F(CardControllBehaviourTest, ADragDroppedOutsideEveryTargetGoesBackToItsPlaceAndDepth) {
    enableAll();
    const auto p = on(1);
    down(p.x, p.y);
    // Five points each way stays under the limit; the later move of 20 each way passes it.
    move(p.x + 5, p.y - 5);
    EXPECT_FALSE(controller->dragging()) << "ten points or less is no drag";
    // Borrowed behaviours start blocked; the presenter unblocks those of playable cards.
    for (auto& [card, behaviour] : behaviours) behaviour->setBlocked(false);
    move(p.x + 20, p.y - 20);
    ASSERT_TRUE(controller->dragging());
    EXPECT_EQ(hand->getChildIndex(cards[1].get()), 4);
    EXPECT_EQ(cards[1]->x(), 55.0) << "the card does not jump to the finger";
    // The grip is taken where the drag starts, at 20 points, not where the finger went down. The
    // finger moves 100 points on from there, so x goes from 55 to 155.
    move(p.x + 120, p.y - 170);
    EXPECT_EQ(cards[1]->x(), 155.0);
    up(p.x + 120, p.y - 170);
    EXPECT_EQ(dragEvents.back(), DragDropEvent::RESET_COMPLETED);
    EXPECT_EQ(cards[1]->x(), 55.0);
    EXPECT_EQ(cards[1]->y(), BASE);
    EXPECT_EQ(hand->getChildIndex(cards[1].get()), 1);

    // The same drag onto the table is a drop.
    down(p.x, p.y);
    move(p.x + 20, p.y - 20);
    // The finger is 385 right of and 240 above the point where the drag started, which puts the
    // card's bottom-left corner at 440, 110, inside the table's 400..600 by 0..120.
    move(480, 50);
    up(480, 50);
    EXPECT_EQ(dragEvents.back(), DragDropEvent::DROP);
}

TEST_F(CardControllBehaviourTest, ABlockedCardCatchesItsTouchAndNothingHappens) {
    enableAll();
    for (auto& [card, behaviour] : behaviours) behaviour->setBlocked(false);
    cards[3]->setBlocked(true);
    // Card 3 lies over card 2's right quarter: the touch there belongs to the blocked card, not to card 2.
    const platform::Point over{10 + 45 * 3 + 5, BASE - 40};
    down(over.x, over.y);
    // Longer than the 900 ms of a long press, and the move that follows is far past the ten points
    // of a drag, so only the blocked flag holds both back.
    frame(1000);
    move(over.x + 100, over.y - 150);
    up(over.x + 100, over.y - 150);
    down(over.x, over.y);
    up(over.x, over.y);
    EXPECT_FALSE(controller->zooming());
    EXPECT_TRUE(dragEvents.empty());
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(cards[2]->x(), 100.0);
    EXPECT_EQ(cards[3]->x(), 145.0);
}

TEST_F(CardControllBehaviourTest, ACardBlockedDuringALongPressOpensNoMagnifier) {
    enableAll();
    down(on(1).x, on(1).y);
    frame(500);
    cards[1]->setBlocked(true);
    // The small move sends the controller another touch event after the block, while staying far
    // below the drag distance.
    move(on(1).x + 1, on(1).y);
    frame(1000);
    EXPECT_FALSE(controller->zooming());
    EXPECT_DOUBLE_EQ(cards[1]->scaleX(), 0.5);
    up(on(1).x + 1, on(1).y);
}

// Here no touch event follows the block, so the flag has to be honoured when the hold time runs
// out, not only when a touch arrives.
TEST_F(CardControllBehaviourTest, ACardBlockedWithoutAnotherTouchStillOpensNoMagnifier) {
    enableAll();
    down(on(1).x, on(1).y);
    frame(500);
    cards[1]->setBlocked(true);
    frame(1000);
    EXPECT_FALSE(controller->zooming());
    EXPECT_DOUBLE_EQ(cards[1]->scaleX(), 0.5);
}

TEST_F(CardControllBehaviourTest, ACardOutsideTheHandIsNotMagnifiedButCanBeDragged) {
    enableAll();
    auto box = std::make_shared<foundation::ExtendedSprite>();
    view->addChild(box);
    // Adding the card to the box takes it out of the hand, and the magnifier serves only children
    // of the hand.
    box->addChild(cards[4]);
    behaviours[cards[4].get()]->setBlocked(false);
    const auto p = centreOf(*cards[4]);
    down(p.x, p.y);
    frame(1000);
    EXPECT_FALSE(controller->zooming());
    // 30 points is enough for a plain drag but not for leaving an open magnifier, which takes more
    // than 50. The drag therefore also shows that no magnifier was in the way.
    move(p.x, p.y - 30);
    EXPECT_TRUE(controller->dragging());
    up(p.x, p.y - 30);
}

// Tap and drag are not enabled in this test, so turning zoom off leaves no switch on. The stage
// listener then hears nothing; with zoom back on, the same touch reaches it once.
TEST_F(CardControllBehaviourTest, WithEverySwitchOffATouchGoesNoFurtherThanTheView) {
    controller->setCardZoomEnabled(false);
    int heardAbove = 0;
    stage->addEventListener(platform::TouchEvent::TOUCH, "above", [&heardAbove](platform::Event&) { ++heardAbove; });
    down(on(1).x, on(1).y);
    EXPECT_EQ(heardAbove, 0);
    up(on(1).x, on(1).y);
    // Reset so that the count below covers only the second touch.
    heardAbove = 0;
    controller->setCardZoomEnabled(true);
    down(on(1).x, on(1).y);
    EXPECT_EQ(heardAbove, 1);
    up(on(1).x, on(1).y);
}

}  // namespace
}  // namespace vesk::screens::game
