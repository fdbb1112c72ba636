/*
 * Checks the geometry of display objects: how position, pivot, scale and rotation combine through
 * nested parents, and how bounds, sizes and hit tests follow from that. A box with a fixed local
 * size gives the containers something to measure and hit, since an empty sprite has no area.
 * Expected values are worked out by hand and compared with a small tolerance where rotation or
 * division can leave rounding errors. The last tests cover the setters: properties reached by
 * name, values that are clamped, wrapped or ignored, and the stamp that tells whether anything
 * visible has changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace vesk::platform;

namespace {

constexpr double kPi = std::numbers::pi;

// A leaf with a fixed local box, standing in for a picture.
class Box : public DisplayObject {
public:
    Box(double w, double h) : w_(w), h_(h) {}
    // Maps the local box into the target space and returns the upright rectangle around it. The
    // sizes and hit tests below build on this result, so a turned box reports the extent of its
    // turned shape.
    Rectangle getBounds(const DisplayObject* targetSpace) const override {
        return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
    }

private:
    double w_;
    double h_;
};

void expectNear(const Point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(DisplayObject, WorldPositionOfALocalPointFollowsPivotRotationAndNestedScale) {
    struct Case {
        const char* what;
        double outerScale;
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
        Point local;
        Point global;
    };
    // A point maps as position + rotation * scale * (local - pivot), then through the outer scale.
    // For the scale case, x is 100 + (20 - 10) * 2 = 120 and y is 100 + 1 * 3 = 103. For the
    // nested case, the inner step gives (1 * 3 + 10, 1 * 3) = (13, 3), and the outer scale of 2
    // makes it (26, 6). Since y grows downward, a positive angle turns clockwise.
    const Case cases[] = {
        {"translation", 1, 10, 20, 0, 0, 1, 1, 0, {1, 2}, {11, 22}},
        {"pivot lands on the position", 1, 10, 20, 5, 5, 1, 1, 0, {5, 5}, {10, 20}},
        {"scale about the pivot", 1, 100, 100, 10, 0, 2, 3, 0, {20, 1}, {120, 103}},
        {"quarter turn clockwise about the pivot", 1, 50, 50, 10, 0, 1, 1, kPi / 2, {20, 0}, {50, 60}},
        {"mirror", 1, 100, 0, 0, 0, -1, 1, 0, {30, 5}, {70, 5}},
        {"nested scale multiplies", 2, 10, 0, 0, 0, 3, 3, 0, {1, 1}, {26, 6}},
        {"turn then outer scale", 2, 0, 0, 0, 0, 1, 1, kPi, {5, 0}, {-10, 0}},
    };
    for (const Case& tc : cases) {
        auto outer = std::make_shared<Sprite>();
        outer->setScale(tc.outerScale);
        auto inner = std::make_shared<Sprite>();
        outer->addChild(inner);
        inner->setPosition(tc.x, tc.y);
        // Takes the pivot in local coordinates and leaves x and y alone, so the local pivot point
        // ends up at the position set above.
        inner->alignPivot(tc.pivotX, tc.pivotY);
        inner->setScaleX(tc.scaleX);
        inner->setScaleY(tc.scaleY);
        inner->setRotation(tc.rotation);
        SCOPED_TRACE(tc.what);
        expectNear(inner->localToGlobal(tc.local), tc.global.x, tc.global.y);
        // The way back needs an inverse matrix, which exists because no case uses a zero scale.
        expectNear(inner->globalToLocal(tc.global), tc.local.x, tc.local.y);
    }
}

TEST(DisplayObject, TransformBetweenSiblingsGoesThroughTheirCommonRoot) {
    auto root = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    root->addChild(a);
    root->addChild(b);
    a->setPosition(100, 0);
    a->setScale(2);
    b->setPosition(0, 50);
    b->setRotation(kPi / 2);
    // (1, 0) of a is (102, 0) in root, which is b's (-50, -102).
    expectNear(a->getTransformationMatrix(b.get()).transformPoint(1, 0), -50, -102);
    // The same pair of points in the other direction. In root, (102, 0) lies (102, -50) from b's
    // position, and undoing b's quarter turn gives (-50, -102).
    expectNear(b->getTransformationMatrix(a.get()).transformPoint(-50, -102), 1, 0);
}

TEST(DisplayObject, BoundsInAnySpaceAndSizeFromBounds) {
    auto root = std::make_shared<Sprite>();
    auto holder = std::make_shared<Sprite>();
    auto box = std::make_shared<Box>(40, 20);
    root->addChild(holder);
    holder->addChild(box);
    holder->setPosition(10, 10);
    holder->setScale(0.5);
    box->setPosition(20, 0);
    box->setRotation(kPi / 2);  // 40 x 20 turned: 20 wide, 40 high, to the left of x = 20

    const Rectangle inHolder = box->getBounds(holder.get());
    EXPECT_NEAR(inHolder.x, 0, 1e-9);
    EXPECT_NEAR(inHolder.width, 20, 1e-9);
    EXPECT_NEAR(inHolder.height, 40, 1e-9);
    // The holder halves the 20 x 40 box and moves it by 10: x and y are 0 * 0.5 + 10 = 10, and the
    // size is 10 x 20.
    const Rectangle inRoot = box->getBounds(root.get());
    EXPECT_NEAR(inRoot.x, 10, 1e-9);
    EXPECT_NEAR(inRoot.y, 10, 1e-9);
    EXPECT_NEAR(inRoot.width, 10, 1e-9);
    EXPECT_NEAR(inRoot.height, 20, 1e-9);
    const Rectangle own = box->getBounds(box.get());
    EXPECT_EQ(own, (Rectangle{0, 0, 40, 20}));
    EXPECT_NEAR(holder->width(), 10, 1e-9);  // the container's size is its children's, in the parent's space

    box->setRotation(0);
    box->setWidth(100);
    // Width is measured in the parent's space, so the holder's scale of 0.5 plays no part: 100 /
    // 40 = 2.5.
    EXPECT_NEAR(box->scaleX(), 2.5, 1e-9);
    box->setScaleY(0);
    // At scale 0 the current height is 0, so the new scale can't come from the ratio of new to
    // current height. It has to come from the unscaled height: 10 / 20 = 0.5.
    box->setHeight(10);  // a zero scale can be left again
    EXPECT_NEAR(box->scaleY(), 0.5, 1e-9);
}

TEST(DisplayObject, EmptyContainerBoundsSitAtItsOrigin) {
    auto root = std::make_shared<Sprite>();
    auto empty = std::make_shared<Sprite>();
    root->addChild(empty);
    empty->setPosition(7, 9);
    // An empty container still reports where it is, as a rectangle of zero size, not one at the
    // root's origin.
    EXPECT_EQ(empty->getBounds(root.get()), (Rectangle{7, 9, 0, 0}));
    EXPECT_EQ(empty->width(), 0);
}

TEST(DisplayObject, HitTestFindsTheFrontmostTouchableVisibleObject) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto back = std::make_shared<Box>(100, 100);
    auto front = std::make_shared<Box>(50, 50);
    auto group = std::make_shared<Sprite>();
    stage->addChild(back);
    // Added after back, so the group and its child lie in front of it.
    stage->addChild(group);
    group->addChild(front);
    group->setPosition(25, 25);
    front->setScale(0.5);  // covers 25..50 of the stage

    struct Case {
        const char* what;
        bool frontVisible, frontTouchable, groupTouchable;
        Point at;
        DisplayObject* expected;
    };
    const Case cases[] = {
        {"front wins where both lie", true, true, true, {30, 30}, front.get()},
        {"outside the scaled front", true, true, true, {60, 60}, back.get()},
        {"hidden is not hit", false, true, true, {30, 30}, back.get()},
        {"untouchable is not hit", true, false, true, {30, 30}, back.get()},
        {"an untouchable container hides its subtree", true, true, false, {30, 30}, back.get()},
        {"empty stage area hits the stage", true, true, true, {150, 50}, stage.get()},
        {"outside the stage hits nothing", true, true, true, {250, 50}, nullptr},
    };
    // Sets all three flags for each case, so no case depends on the one before.
    for (const Case& tc : cases) {
        front->setVisible(tc.frontVisible);
        front->setTouchable(tc.frontTouchable);
        group->setTouchable(tc.groupTouchable);
        EXPECT_EQ(stage->hitTest(tc.at, true), tc.expected) << tc.what;
    }
    // The last case left everything touchable, so visibility is the one thing that differs here.
    front->setVisible(false);
    EXPECT_EQ(stage->hitTest({30, 30}, false), front.get()) << "plain hit tests see hidden objects";

    // A touch group (a button with a face and a shade) is hit as one object.
    front->setVisible(true);
    group->setTouchGroup(true);
    // The point lies on front, but the group is returned in its place. At (60, 60) the group has
    // no child, so the search goes on to back.
    EXPECT_EQ(stage->hitTest({30, 30}, true), group.get());
    EXPECT_EQ(stage->hitTest({60, 60}, true), back.get()) << "only where a child lies";
}

TEST(DisplayObject, ClipRectLimitsHitsAndBounds) {
    auto root = std::make_shared<Sprite>();
    auto clipped = std::make_shared<Sprite>();
    auto box = std::make_shared<Box>(100, 100);
    root->addChild(clipped);
    clipped->addChild(box);
    clipped->setClipRect(Rectangle{0, 0, 30, 30});
    EXPECT_EQ(root->hitTest({20, 20}, true), box.get());
    // The point is inside the 100 x 100 box but outside the 30 x 30 clip. Root is a plain sprite
    // with no area of its own, so nothing is hit, whereas a stage would return itself.
    EXPECT_EQ(root->hitTest({40, 20}, true), nullptr);
    EXPECT_EQ(clipped->getBounds(root.get()), (Rectangle{0, 0, 30, 30}));
}

TEST(DisplayObject, TweenPropertiesByName) {
    auto box = std::make_shared<Box>(10, 10);
    // The value 0.25 lies inside the range of alpha and of a normalised rotation, so each property
    // reads back unchanged.
    for (const char* name : {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "pivotX", "pivotY"}) {
        EXPECT_TRUE(box->setTweenProperty(name, 0.25)) << name;
        EXPECT_DOUBLE_EQ(box->tweenProperty(name).value_or(-1), 0.25) << name;
    }
    // The loop left scale and rotation at 0.25. A turned box's width depends on both of its sides,
    // so both are reset before width is tested.
    box->setScale(1);
    box->setRotation(0);
    EXPECT_TRUE(box->setTweenProperty("width", 30));
    EXPECT_DOUBLE_EQ(box->tweenProperty("width").value_or(-1), 30);
    EXPECT_FALSE(box->setTweenProperty("colour", 1));
    EXPECT_FALSE(box->tweenProperty("colour").has_value());
}

TEST(DisplayObject, AlphaIsClampedRotationNormalisedAndNonFiniteValuesIgnored) {
    auto box = std::make_shared<Box>(10, 10);
    box->setX(3);
    box->setX(std::nan(""));
    box->setScaleY(std::numeric_limits<double>::infinity());
    box->setRotation(std::nan(""));
    EXPECT_EQ(box->x(), 3);
    EXPECT_EQ(box->scaleY(), 1);
    EXPECT_EQ(box->rotation(), 0);
    box->setAlpha(1.5);
    EXPECT_EQ(box->alpha(), 1.0);
    box->setAlpha(-0.5);
    EXPECT_EQ(box->alpha(), 0.0);
    // A full turn is taken off: 3π/2 - 2π = -π/2.
    box->setRotation(3 * kPi / 2);
    EXPECT_NEAR(box->rotation(), -kPi / 2, 1e-12);
}

TEST(DisplayObject, EveryVisibleChangeMovesTheChangeStamp) {
    auto box = std::make_shared<Box>(10, 10);
    // The stamp is shared by all display objects and grows, so a test must compare it with a value
    // read just before the change, not with a fixed number.
    auto before = DisplayObject::changeStamp();
    box->setX(5);
    EXPECT_GT(DisplayObject::changeStamp(), before);
    before = DisplayObject::changeStamp();
    box->setX(5);  // no change, no new frame
    // Touchability affects hit tests but not what is drawn, so the stamp stays where it was.
    box->setTouchable(false);
    EXPECT_EQ(DisplayObject::changeStamp(), before);
}
