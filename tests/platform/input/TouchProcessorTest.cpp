/*
 * Feeds made-up finger and pointer input to a touch processor and checks which display objects
 * hear of it, in which phase and with what tap count. Input enters through touchBegan, touchMoved,
 * touchEnded and hover; the processor finds the object hit and sends it an event that bubbles
 * through its parents to the stage. A shared fixture logs what the two cards hear. Time comes from
 * a clock that a test advances by hand, so tap timing does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/input/TouchProcessor.hpp"

using namespace vesk::platform;

namespace {

// A stage with two 100 x 100 cards side by side in a hand, every touch event heard on a card logged.
struct Table {
    Clock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 200);
    std::shared_ptr<Sprite> hand = std::make_shared<Sprite>();
    std::shared_ptr<Quad> left = std::make_shared<Quad>(100, 100);
    std::shared_ptr<Quad> right = std::make_shared<Quad>(100, 100);
    // Must stay below stage and clock: members are built in the order declared, and this one is
    // built from both.
    TouchProcessor touches{stage, clock};
    std::vector<std::string> log;  // "card:phase:tapCount"

    Table() {
        stage->addChild(hand);
        hand->addChild(left);
        hand->addChild(right);
        right->setX(100);
        listen(left, "left");
        listen(right, "right");
    }
    void listen(const std::shared_ptr<Quad>& card, const std::string& name) {
        // Captures a raw pointer on purpose of ownership: the card holds this listener, so a
        // shared pointer to the card inside it would keep the card alive for good, and the removal
        // test needs it to expire.
        card->addEventListener(TouchEvent::TOUCH, "log", [this, card = card.get(), name](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            // Asks for the touches on this card alone, so an event that reaches the card with no
            // touch on it adds nothing to the log.
            for (Touch* t : te.getTouches(card)) {
                log.push_back(name + ":" + t->phase() + ":" + std::to_string(t->tapCount()));
            }
        });
    }
    // Both calls use the same finger id and the same clock time, so a tap lasts no time at all.
    void tap(double x, double y) {
        touches.touchBegan(1, x, y);
        touches.touchEnded(1, x, y);
    }
};

}  // namespace

TEST(TouchProcessor, EveryPhaseGoesToTheObjectTheTouchBeganOn) {
    Table t;
    t.touches.touchBegan(1, 50, 50);
    t.touches.touchMoved(1, 150, 50);  // now over the right card
    t.touches.touchMoved(1, 150, 50);  // no movement, no event
    // Ending outside both cards still reports to the left one, as the target was fixed when the
    // touch began.
    t.touches.touchEnded(1, 350, 150);  // off both cards
    EXPECT_EQ(t.log, (std::vector<std::string>{"left:began:1", "left:moved:1", "left:ended:1"}));
    EXPECT_EQ(t.touches.numActiveTouches(), 0u);
}

TEST(TouchProcessor, TouchLocationIsGivenInAnySpace) {
    Table t;
    t.hand->setPosition(10, 20);
    Point local;
    t.right->addEventListener(TouchEvent::TOUCH, "where", [&](Event& e) {
        // The hand is at 10, 20 and the right card 100 further along, so 150, 70 on the stage is
        // 150 - 110 = 40 and 70 - 20 = 50 within the card.
        local = static_cast<TouchEvent&>(e).getTouch(t.right.get())->getLocation(t.right.get());
    });
    t.touches.touchBegan(1, 150, 70);
    EXPECT_DOUBLE_EQ(local.x, 40);
    EXPECT_DOUBLE_EQ(local.y, 50);
}

TEST(TouchProcessor, TapCountGrowsForQuickNearbyTapsOnly) {
    struct Case {
        const char* what;
        double pauseMs;
        double secondX;
        int expectedCount;
    };
    // The first tap is at x = 50. A second one 5 points away after 200 ms counts as 2; waiting 400
    // ms or moving 40 points starts again at 1.
    const Case cases[] = {
        {"quick and near", 200, 55, 2},
        {"too late", 400, 50, 1},
        {"too far", 100, 90, 1},
    };
    for (const Case& tc : cases) {
        // A fresh table for each case keeps taps of the one before from being counted.
        Table t;
        t.tap(50, 50);
        t.clock.advance(tc.pauseMs);
        t.log.clear();
        t.tap(tc.secondX, 50);
        ASSERT_FALSE(t.log.empty());
        EXPECT_EQ(t.log.front(), "left:began:" + std::to_string(tc.expectedCount)) << tc.what;
    }
    Table t;  // a third quick tap counts on
    t.tap(50, 50);
    t.tap(50, 50);
    t.log.clear();
    t.tap(50, 50);
    EXPECT_EQ(t.log.back(), "left:ended:3");
}

TEST(TouchProcessor, HiddenAndUntouchableObjectsAreNotHit) {
    Table t;
    // The two reasons for not being hit are tried apart: first hidden, then shown again but
    // untouchable.
    t.right->setVisible(false);
    t.touches.touchBegan(1, 150, 50);
    t.touches.touchEnded(1, 150, 50);
    t.right->setVisible(true);
    t.right->setTouchable(false);
    t.touches.touchBegan(2, 150, 50);
    t.touches.touchEnded(2, 150, 50);
    EXPECT_TRUE(t.log.empty());

    // A touch that misses every object is the stage's.
    DisplayObject* target = nullptr;
    t.stage->addEventListener(TouchEvent::TOUCH, "s", [&](Event& e) {
        target = static_cast<TouchEvent&>(e).touches().front()->target();
    });
    // The right card is still untouchable here, so this point has nothing else to hit and falls to
    // the stage.
    t.touches.touchBegan(3, 150, 50);
    EXPECT_EQ(target, t.stage.get());
}

TEST(TouchProcessor, TouchEventsBubbleAndCanBeStopped) {
    Table t;
    std::vector<std::string> heard;
    t.hand->addEventListener(TouchEvent::TOUCH, "h", [&](Event& e) {
        // The target stays the card that was hit while the listener runs on its parent.
        heard.push_back(e.target() == t.left.get() ? "hand<left" : "hand<?");
    });
    t.stage->addEventListener(TouchEvent::TOUCH, "s", [&](Event&) { heard.push_back("stage"); });
    t.touches.touchBegan(1, 50, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"hand<left", "stage"}));

    heard.clear();
    // Stopping keeps the event from the hand and the stage, but not from other listeners on the
    // same card.
    t.left->addEventListener(TouchEvent::TOUCH, "stop", [](Event& e) { e.stopPropagation(); });
    t.touches.touchEnded(1, 50, 50);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(t.log.back(), "left:ended:1") << "the card's own listeners still ran";
}

TEST(TouchProcessor, OtherFingersAreStationaryAndEachObjectHearsAnEventOnce) {
    Table t;
    int handEvents = 0;
    std::vector<std::string> handPhases;
    t.hand->addEventListener(TouchEvent::TOUCH, "h", [&](Event& e) {
        ++handEvents;
        // Keeps the phases of the latest event alone, while the counter runs on.
        handPhases.clear();
        for (Touch* touch : static_cast<TouchEvent&>(e).getTouches(t.hand.get())) handPhases.push_back(touch->phase());
    });
    t.touches.touchBegan(1, 50, 50);
    t.touches.touchBegan(2, 150, 50);
    t.log.clear();
    handEvents = 0;
    t.touches.touchMoved(2, 160, 50);
    EXPECT_EQ(t.log, (std::vector<std::string>{"right:moved:1"})) << "the unchanged card hears nothing";
    // Finger 1 did not move, yet the hand sees it beside the moving one, because both are on its
    // children.
    EXPECT_EQ(handPhases, (std::vector<std::string>{"stationary", "moved"}));
    EXPECT_EQ(handEvents, 1);

    // A hover passing from one card to the other reaches both cards, but their common parent once.
    t.touches.cancelAll();
    t.touches.hover(0, 50, 50);
    // Reset after the first hover, so that just the passage between the cards is counted.
    handEvents = 0;
    t.touches.hover(0, 150, 50);
    EXPECT_EQ(handEvents, 1);
}

TEST(TouchProcessor, HoverReachesTheObjectUnderThePointerAndTellsTheOneItLeft) {
    Table t;
    t.touches.hover(0, 50, 50);
    t.touches.hover(0, 150, 50);  // the left card hears a hover no longer on it
    t.touches.hoverEnded(0);
    // Hover carries a tap count of 0. Leaving a card does send it an event, but with no touch on
    // it, so the log stays silent; the plain counter below does see it.
    EXPECT_EQ(t.log, (std::vector<std::string>{"left:hover:0", "right:hover:0"}));
    int leftEvents = 0;
    t.left->addEventListener(TouchEvent::TOUCH, "n", [&](Event&) { ++leftEvents; });
    t.touches.hover(0, 50, 50);
    t.touches.hover(0, 150, 50);
    EXPECT_EQ(leftEvents, 2) << "once when entered, once when left";
}

TEST(TouchProcessor, TargetRemovedDuringATouchIsDroppedSafely) {
    Table t;
    // Runs while the began event is being delivered, so the card leaves the tree in the middle of
    // its own event.
    t.left->addEventListener(TouchEvent::TOUCH, "remove", [&](Event&) { t.left->removeFromParent(); });
    t.touches.touchBegan(1, 50, 50);
    std::weak_ptr<Quad> weak = t.left;
    t.left.reset();
    // With the hand and the test no longer holding it, expiry shows that the processor does not
    // keep its target alive.
    EXPECT_TRUE(weak.expired());
    t.touches.touchMoved(1, 60, 50);
    t.touches.touchEnded(1, 60, 50);
    // The finger is still tracked to its end without a target, and its entry is removed.
    EXPECT_EQ(t.touches.numActiveTouches(), 0u);
}

TEST(TouchProcessor, CancelEndsEveryTouchWhereItIs) {
    Table t;
    t.touches.touchBegan(1, 50, 50);
    t.touches.touchBegan(2, 150, 50);
    t.log.clear();
    t.touches.cancelAll();
    EXPECT_EQ(t.touches.numActiveTouches(), 0u);
    // Searches the log rather than comparing it whole, so the order in which touches end is left
    // open.
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "left:ended:1"), t.log.end());
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "right:ended:1"), t.log.end());
}
