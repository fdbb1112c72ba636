/*
 * Checks how an extended sprite orders, finds and sizes its children, how it announces that it is
 * ready, and the bus its instances share. Ordering tests fill a container with one-letter
 * children, rearrange them and compare a string of names read from back to front, so the last
 * letter is the child on top. The bus is one object for all sprites, so a test that listens on it
 * has to remove its listener again. The last test places a component in a layout group and follows
 * its size into the group.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LinearLayout.hpp"

namespace vesk::foundation {
namespace {

// A component that announces itself when built.
class Component : public ExtendedSprite {
public:
    // Gives the tests a public way to call ready().
    void build() { ready(); }
};

class ExtendedSpriteTest : public ::testing::Test {
protected:
    std::shared_ptr<ExtendedSprite> box = std::make_shared<ExtendedSprite>();
    // Holds the children alongside the container, so raw pointers to them stay valid after a
    // removal.
    std::map<std::string, std::shared_ptr<ExtendedSprite>> kids;

    // Children named by one letter each, added back to front.
    void fill(const std::string& names) {
        for (char c : names) {
            auto child = std::make_shared<ExtendedSprite>();
            // Id and name get the same letter because the map is keyed by id while order() reads
            // names.
            child->setId(std::string(1, c));
            child->setName(std::string(1, c));
            kids[child->id()] = child;
            box->addChild(child);
        }
    }
    std::string order() const {
        std::string out;
        for (const auto& c : box->children()) out += c->name();
        return out;
    }
    // Looking up an unknown letter adds an empty entry to the map and gives null, with no
    // exception.
    const platform::DisplayObject* k(char c) { return kids[std::string(1, c)].get(); }
};

TEST_F(ExtendedSpriteTest, ArrangeChildsFromTopAndBottom) {
    fill("ABCD");
    // The first one listed ends on top: B, with A right below it. C and D are not listed and keep
    // their order underneath, giving CDAB.
    box->arrangeFromTop({k('B'), k('A')});
    EXPECT_EQ(order(), "CDAB");
    // Both the container and the map are emptied, so the second fill starts from the same ABCD.
    box->removeChildren();
    kids.clear();
    fill("ABCD");
    // From the bottom, the first one listed goes lowest: C, then A, then the unlisted B and D.
    // This form takes a vector of shared pointers.
    box->arrangeChildsFromBottom(std::vector<std::shared_ptr<ExtendedSprite>>{kids["C"], kids["A"]});
    EXPECT_EQ(order(), "CABD");
}

TEST_F(ExtendedSpriteTest, ArrangeSkipsDuplicatesStrangersTheContainerAndNull) {
    fill("ABCD");
    auto stranger = std::make_shared<ExtendedSprite>();
    auto other = std::make_shared<ExtendedSprite>();
    auto foreign = std::make_shared<ExtendedSprite>();
    other->addChild(foreign);
    // Only A and C count here, and A only once. A goes on top with C right below it, and B and D
    // stay beneath: BDCA.
    box->arrangeFromTop({k('A'), k('A'), box.get(), nullptr, foreign.get(), stranger.get(), k('C')});
    EXPECT_EQ(order(), "BDCA");
    // Starting from BDCA, D alone counts and moves to the bottom, giving DBCA.
    box->arrangeFromBottom({k('D'), k('D'), nullptr, box.get()});
    EXPECT_EQ(order(), "DBCA");
}

TEST_F(ExtendedSpriteTest, SingleChildMoves) {
    fill("ABCD");
    // D is already at the front and A at the back, so none of these four moves may change the
    // order.
    box->bringToFront(k('D'));
    box->sendToBackground(k('A'));
    box->moveForward(k('D'));
    box->moveBackward(k('A'));
    EXPECT_EQ(order(), "ABCD");
    box->bringToFront(k('B'));
    EXPECT_EQ(order(), "ACDB");
    box->sendToBackground(k('D'));
    EXPECT_EQ(order(), "DACB");
    // Moves a single step: in DACB, D trades places with A only.
    box->moveForward(k('D'));
    EXPECT_EQ(order(), "ADCB");
    box->moveBackward(k('C'));
    EXPECT_EQ(order(), "ACDB");
    box->swapChildrenDepth(k('B'), k('A'));  // first not below the second: nothing
    EXPECT_EQ(order(), "ACDB");
    // In ACDB, A lies below B, so the two trade places while C and D stay between them: BCDA.
    box->swapChildrenDepth(k('A'), k('B'));
    EXPECT_EQ(order(), "BCDA");
}

TEST_F(ExtendedSpriteTest, DepthRules) {
    fill("ABCD");
    // Depths outside the range are clamped: -5 puts C at the bottom and 99 puts it on top.
    box->setChildObjectDepth(k('C'), -5);
    EXPECT_EQ(order(), "CABD");
    box->setChildObjectDepth(k('C'), 99);
    EXPECT_EQ(order(), "ABDC");
    // The depth is the index after the move. Without A, ABDC leaves BDC, and inserting at index 2
    // gives BDAC.
    box->setChildObjectDepth(k('A'), 2);
    EXPECT_EQ(order(), "BDAC");
    auto stranger = std::make_shared<ExtendedSprite>();
    // Setting a depth does not adopt a sprite that is no child, and -1 reports it as absent. The
    // container is not its own child either.
    box->setChildObjectDepth(stranger.get(), 0);
    EXPECT_EQ(box->getChildObjectDepth(stranger.get()), -1);
    EXPECT_EQ(box->getChildObjectDepth(box.get()), -1);
    EXPECT_EQ(box->getChildObjectDepth(k('A')), 2);
    // The highest depth is the last index, so four children give 3 and an empty container gives
    // -1.
    EXPECT_EQ(box->getHighestDepth(), 3);
    EXPECT_EQ(std::make_shared<ExtendedSprite>()->getHighestDepth(), -1);
}

TEST_F(ExtendedSpriteTest, GetChildByIdFindsDirectExtendedSpritesLowestIndexFirst) {
    // A plain sprite named "x" at the lowest index must be passed over, because the search
    // compares the ids of extended sprites.
    auto plain = std::make_shared<platform::Sprite>();
    plain->setName("x");
    box->addChild(plain);
    auto first = std::make_shared<ExtendedSprite>();
    first->setId("x");
    auto second = std::make_shared<ExtendedSprite>();
    second->setId("x");
    auto nested = std::make_shared<ExtendedSprite>();
    nested->setId("deep");
    second->addChild(nested);
    box->addChild(first);
    box->addChild(second);
    EXPECT_EQ(box->getChildById("x"), first.get());
    // The sprite with this id is one level down, inside second, and only direct children are
    // searched.
    EXPECT_EQ(box->getChildById("deep"), nullptr);
    // Removes the lowest match and, by default, disposes it. Passing false below takes the other
    // one out undisposed.
    box->removeChildById("x");
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(box->getChildById("x"), second.get());
    box->removeChildById("x", false);
    EXPECT_FALSE(second->disposed());
    EXPECT_EQ(box->numChildren(), 1);
}

TEST_F(ExtendedSpriteTest, SetSizeStoresOnlyPositiveValues) {
    // NaN marks a dimension that has not been set.
    EXPECT_TRUE(std::isnan(box->w()));
    EXPECT_TRUE(std::isnan(box->h()));
    box->setSize(100, 50);
    // Each dimension is judged by itself: the 0 leaves the width at 100 while 200 replaces the
    // height.
    box->setSize(0, 200);
    EXPECT_EQ(box->w(), 100);
    EXPECT_EQ(box->h(), 200);
    box->setSize();
    box->setSize(std::nan(""), -3);
    EXPECT_EQ(box->w(), 100);
    EXPECT_EQ(box->h(), 200);
    box->moveTo(3, 4);
    EXPECT_EQ(box->x(), 3);
    EXPECT_EQ(box->y(), 4);
}

TEST_F(ExtendedSpriteTest, ReadyRaisesAddedOnTheComponentWithoutBubbling) {
    auto parent = std::make_shared<ExtendedSprite>();
    auto child = std::make_shared<Component>();
    int onChild = 0, onParent = 0;
    child->addEventListener(DisplayObjectEvent::ADDED, "owner", [&](platform::Event& e) {
        ++onChild;
        EXPECT_EQ(e.currentTarget(), child.get());
        EXPECT_FALSE(e.data().has_value());
    });
    parent->addEventListener(DisplayObjectEvent::ADDED, "p", [&](platform::Event&) { ++onParent; });
    parent->addChild(child);
    // Being put into a parent is not enough; the component counts as added only once ready() has
    // run.
    EXPECT_FALSE(child->isAdded());
    child->build();
    EXPECT_TRUE(child->isAdded());
    EXPECT_EQ(onChild, 1);
    EXPECT_EQ(onParent, 0);
}

TEST_F(ExtendedSpriteTest, BusIsSharedAndSurvivesDispose) {
    EXPECT_EQ(Notification::mainNotification(), Notification::mainNotification());
    auto a = std::make_shared<ExtendedSprite>();
    auto b = std::make_shared<ExtendedSprite>();
    int heard = 0;
    a->centralDispatcher()->add("busTest", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == "SystemEvent.RELOAD_LANGUAGE") ++heard;
    });
    b->centralDispatcher()->dispatch("SystemEvent.RELOAD_LANGUAGE", b.get());
    a->dispose();
    b->centralDispatcher()->dispatch("SystemEvent.RELOAD_LANGUAGE", b.get());
    EXPECT_EQ(heard, 2);  // the disposed component's listener stays unless it removes it
    EXPECT_EQ(a->centralDispatcher(), Notification::mainNotification());
    // The listener refers to the local counter and the bus outlives this test, so it has to be
    // removed before the counter goes.
    Notification::mainNotification()->remove("busTest");
}

// A component that lays out its content and then becomes ready is heard by the layout that holds it.
TEST(ExtendedSpriteSize, AReadyComponentReportsItsContentToTheLayoutHoldingIt) {
    auto component = std::make_shared<Component>();
    auto group = std::make_shared<platform::LayoutGroup>();
    group->setLayout(std::make_shared<platform::VerticalLayout>());
    group->addChild(component);
    group->validate();
    EXPECT_EQ(group->actualHeight(), 0);

    auto quad = std::make_shared<platform::Quad>(30, 20);
    // The offset counts towards the size: the content reaches 10 + 30 = 40 across and 5 + 20 = 25
    // down.
    quad->setPosition(10, 5);
    component->addChild(quad);
    int resizes = 0;
    component->addEventListener(platform::Event::RESIZE, "count", [&](platform::Event&) { ++resizes; });
    component->build();
    EXPECT_EQ(resizes, 1) << "the size went out before the readiness";
    EXPECT_EQ(component->actualWidth(), 40);
    EXPECT_EQ(component->actualHeight(), 25);
    // Nothing here tells the group directly that its content changed, so the new size must have
    // reached it through the component.
    group->validate();
    EXPECT_EQ(group->actualWidth(), 40);
    EXPECT_EQ(group->actualHeight(), 25);
    group->dispose();
}

}  // namespace
}  // namespace vesk::foundation
