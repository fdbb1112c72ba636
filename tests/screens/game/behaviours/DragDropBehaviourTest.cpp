/*
 * Feeds pan calls straight into the drag behaviour of a single card and checks the order of its
 * events and where the card ends up. A drag runs through onPanBegan, onPanChanged and onPanEnded;
 * in between, the card's rectangle is compared with those of the registered targets. On release an
 * accepting target yields a drop, and otherwise the card is sent back. The fixture has three cards
 * in the hand, two targets in the view and one log of event ids, which most tests compare with an
 * expected sequence or its last entry.
 */
#include "screens/game/behaviours/DragDropBehaviour.hpp"

#include <vector>

#include "screens/game/behaviours/DragDropEvent.hpp"
#include "screens/game/components/TableDropTarget.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

// A finger at a stage point, as the gesture controller passes it on.
platform::Touch finger(double x, double y) {
    // One fixed touch id, so successive calls stand for the same finger.
    platform::Touch t(1);
    t.setLocation(x, y);
    return t;
}

class DragDropBehaviourTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        table = target("table", 300, 0, 200, 150);
        chest = target("chest", 0, 200, 200, 100);
        for (int i = 0; i < 3; ++i) {
            auto c = makeCard("card" + std::to_string(i));
            // The cards stand at x 10, 40 and 70. The tests drag card 0, the lowest of the three,
            // so a change of depth to 2 and back to 0 can be seen.
            c->setPosition(10 + 30 * i, 250);
            hand->addChild(c);
            cards.push_back(c);
        }
        card = cards[0];
        behaviour = std::make_shared<DragDropBehaviour>();
        // addOwner wipes listeners and flags, so the log and auto-reset are set after it.
        behaviour->addOwner(card);
        behaviour->dispatcher()->add("log", [this](const std::string& id, platform::Object*, const platform::Data&) {
            events.push_back(id);
        });
        behaviour->setAutoReset(true);
    }

    // Targets are children of the view while cards are children of the hand, so their coordinates
    // agree only as long as the hand stays at the view's origin.
    std::shared_ptr<TableDropTarget> target(const std::string& id, double x, double y, double w, double h) {
        auto t = std::make_shared<TableDropTarget>();
        t->setDragDropTargetID(id);
        t->setSize(w, h);
        t->setPosition(x, y);
        view->addChild(t);
        return t;
    }

    std::shared_ptr<TableDropTarget> table, chest;
    std::vector<std::shared_ptr<Card>> cards;
    std::shared_ptr<Card> card;
    std::shared_ptr<DragDropBehaviour> behaviour;
    std::vector<std::string> events;
};

TEST_F(DragDropBehaviourTest, TargetsAreUniqueByIdAndAcceptedById) {
    auto other = std::make_shared<TableDropTarget>();
    behaviour->addTarget(table);
    behaviour->addTarget(other);  // the same id "table"
    behaviour->addTarget(chest);
    // Three calls leave two targets, because the second object carries an id that is already
    // listed.
    EXPECT_EQ(behaviour->targetList().size(), 2u);
    behaviour->addCorrectTarget(table);
    // This object was never passed to addCorrectTarget; it is accepted because its id equals the
    // table's.
    EXPECT_TRUE(behaviour->isCorrectTarget(other.get()));
    EXPECT_FALSE(behaviour->isCorrectTarget(chest.get()));
    EXPECT_EQ(behaviour->removeTargetByID("chest"), chest);
    // A second removal finds nothing and returns null instead of failing.
    EXPECT_EQ(behaviour->removeTargetByID("chest"), nullptr);
}

TEST_F(DragDropBehaviourTest, DropOnAnAcceptingTargetLeavesTheCardWhereItWasLetGo) {
    behaviour->addTarget(table);
    behaviour->addCorrectTarget(table);
    // The finger grips the card 20 right of and 10 below its corner at 10, 250. That offset holds
    // for the whole drag, so a finger at 330, 60 puts the card at 310, 50.
    behaviour->onPanBegan(finger(30, 260));
    EXPECT_EQ(hand->getChildIndex(card.get()), 2) << "brought to the front";
    behaviour->onPanChanged(finger(330, 60));
    EXPECT_EQ(card->x(), 310.0);
    EXPECT_EQ(card->y(), 50.0);
    behaviour->onPanEnded();
    // OVER comes before the MOVE of the same pan change. A drop raises neither END nor
    // RESET_COMPLETED, and the card stays put although auto-reset is on.
    EXPECT_EQ(events, (std::vector<std::string>{DragDropEvent::START, DragDropEvent::OVER, DragDropEvent::MOVE,
                                                DragDropEvent::DROP}));
    EXPECT_EQ(card->x(), 310.0);
    EXPECT_EQ(hand->getChildIndex(card.get()), 2);
}

TEST_F(DragDropBehaviourTest, ReleaseOverARejectingTargetGoesBackToItsPlaceAndDepth) {
    behaviour->addTarget(table);
    behaviour->addTarget(chest);
    // The card will lie over the table, which is a target but not an accepted one; the chest is
    // accepted but is nowhere near the card.
    behaviour->addCorrectTarget(chest);
    behaviour->onPanBegan(finger(30, 260));
    behaviour->onPanChanged(finger(330, 60));
    behaviour->onPanEnded();
    // The reset completes inside onPanEnded, with no frame needed, so position and depth can be
    // checked at once.
    EXPECT_EQ(events, (std::vector<std::string>{DragDropEvent::START, DragDropEvent::OVER, DragDropEvent::MOVE,
                                                DragDropEvent::END, DragDropEvent::RESET_COMPLETED}));
    EXPECT_EQ(card->x(), 10.0);
    EXPECT_EQ(card->y(), 250.0);
    EXPECT_EQ(hand->getChildIndex(card.get()), 0);
}

// Auto-reset governs the position only. The card stays at 180, 200 - 20, yet returns to depth 0,
// and RESET_COMPLETED is raised all the same.
TEST_F(DragDropBehaviourTest, WithoutAutoResetTheDepthStillComesBack) {
    behaviour->setAutoReset(false);
    behaviour->onPanBegan(finger(30, 260));
    behaviour->onPanChanged(finger(200, 100));
    behaviour->onPanEnded();
    EXPECT_EQ(card->x(), 180.0);
    EXPECT_EQ(hand->getChildIndex(card.get()), 0);
    EXPECT_EQ(events.back(), DragDropEvent::RESET_COMPLETED);
}

TEST_F(DragDropBehaviourTest, AnEndListenerMaySendTheCardElsewhereAndAnIndexBeyondTheTopMeansTop) {
    behaviour->dispatcher()->add("redirect", [this](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != DragDropEvent::END) return;
        // END is raised before the reset reads the start point and depth, so a listener can still
        // replace both. Index 9 is cut to 2, the top of three children.
        behaviour->setStartPoint({77, 88});
        behaviour->setCurrentOwnerIndex(9);
    });
    behaviour->onPanBegan(finger(30, 260));
    // Undoes the raise made when the pan began, so that a final depth of 2 can come only from the
    // index set by the listener.
    hand->setChildIndex(card.get(), 0);
    behaviour->onPanEnded();
    EXPECT_EQ(card->x(), 77.0);
    EXPECT_EQ(card->y(), 88.0);
    EXPECT_EQ(hand->getChildIndex(card.get()), 2);
}

TEST_F(DragDropBehaviourTest, PassingFromTargetToTargetAndOutRaisesOverAndOut) {
    behaviour->addTarget(table);
    behaviour->addTarget(chest);
    behaviour->onPanBegan(finger(30, 260));
    behaviour->onPanChanged(finger(330, 60));   // over the table
    behaviour->onPanChanged(finger(340, 70));   // still over it
    behaviour->onPanChanged(finger(60, 230));   // over the box only
    behaviour->onPanChanged(finger(250, 400));  // over nothing
    std::vector<std::string> crossings;
    for (const auto& e : events) {
        if (e == DragDropEvent::OVER || e == DragDropEvent::OUT) crossings.push_back(e);
    }
    // Moving within the table raises nothing, and going straight from the table to the chest
    // raises a second OVER with no OUT between them. OUT comes once, when no target is left under
    // the card.
    EXPECT_EQ(crossings, (std::vector<std::string>{DragDropEvent::OVER, DragDropEvent::OVER, DragDropEvent::OUT}));
    EXPECT_EQ(behaviour->currentTarget(), nullptr);
}

// The hand's bump moves the hand container away from its view's origin: the rectangles still meet in one space.
TEST_F(DragDropBehaviourTest, TargetsAreFoundInOneSpaceWhenTheHandIsMoved) {
    hand->setY(20);
    behaviour->addTarget(chest);
    // The hand is 20 lower, so a finger at 280 keeps the usual grip of 10 below the card's top
    // edge.
    behaviour->onPanBegan(finger(30, 280));
    // The card's top edge lies at 20 + 195 = 215 on the stage, inside the box's 200..300.
    behaviour->onPanChanged(finger(30, 225));
    EXPECT_EQ(behaviour->currentTarget(), chest);
    // Moved in the middle of the drag, so a position of the hand remembered from the start would
    // give the wrong rectangle.
    hand->setY(-60);
    // On the stage the card now lies above the box (90..174), though in the hand's own space (150..234) it
    // would overlap the box's rectangle in the view's.
    behaviour->onPanChanged(finger(30, 100));
    EXPECT_EQ(behaviour->currentTarget(), nullptr);
}

TEST_F(DragDropBehaviourTest, BlockingDuringADragEndsItAsAReleaseWould) {
    behaviour->addTarget(table);
    behaviour->addCorrectTarget(table);
    behaviour->onPanBegan(finger(30, 260));
    behaviour->onPanChanged(finger(330, 60));
    // No onPanEnded follows: setBlocked(true) finishes the drag itself, and over an accepting
    // target that means a drop.
    behaviour->setBlocked(true);
    EXPECT_EQ(events.back(), DragDropEvent::DROP);
    EXPECT_FALSE(behaviour->started());
}

TEST_F(DragDropBehaviourTest, ABlockedBehaviourIgnoresTheWholeTouch) {
    behaviour->setBlocked(true);
    behaviour->onPanBegan(finger(30, 260));
    behaviour->onPanChanged(finger(330, 60));
    behaviour->onPanEnded();
    // Unblocking does not revive the touch. Its onPanBegan was ignored, so the later calls have no
    // drag to continue.
    behaviour->setBlocked(false);
    behaviour->onPanChanged(finger(330, 60));
    behaviour->onPanEnded();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(card->x(), 10.0);
}

TEST_F(DragDropBehaviourTest, AddOwnerForgetsEverythingOfTheFormerUse) {
    behaviour->addTarget(table);
    behaviour->setBlocked(true);
    // A new owner gets a behaviour with no block, auto-reset, targets or listeners, the fixture's
    // log included, so whoever reuses one has to set it up again.
    behaviour->addOwner(cards[1]);
    EXPECT_FALSE(behaviour->blocked());
    EXPECT_FALSE(behaviour->autoReset());
    EXPECT_TRUE(behaviour->targetList().empty());
    EXPECT_EQ(behaviour->dispatcher()->numListeners(), 0u);
    EXPECT_EQ(behaviour->owner(), cards[1].get());
}

}  // namespace
}  // namespace vesk::screens::game
