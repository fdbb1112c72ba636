/*
 * Checks that a container keeps its child list in step with its children's parent and stage links,
 * and which tree events go out as that happens. Helpers build named sprites, read the child order
 * back as one string and record events as text, so a test runs its steps and compares the result.
 * Some listeners remove a child or drop its last outside reference while the add or remove call is
 * still running, so those tests depend on the container coping with a tree that changes under it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace vesk::platform;

namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Joins the names from index 0 upward, so the last letter is the child on top.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

// Records every tree event heard on a set of objects, as "name:type".
struct Recorder {
    std::vector<std::string> log;
    // The target check is needed because added events bubble: without it, a leaf joining the
    // branch would also be logged as "branch:added". The capture is a raw pointer since the object
    // holds the listener, and a shared one would make the object own itself. The recorder is
    // captured by address, so it must stay in place while events can arrive.
    void watch(const std::shared_ptr<DisplayObject>& obj) {
        for (const auto* type : {&Event::ADDED, &Event::REMOVED, &Event::ADDED_TO_STAGE, &Event::REMOVED_FROM_STAGE}) {
            obj->addEventListener(*type, "rec", [this, obj = obj.get()](Event& e) {
                if (e.target() == obj) log.push_back(obj->name() + ":" + e.type());
            });
        }
    }
};

}  // namespace

TEST(DisplayObjectContainer, ChildOrderOperations) {
    auto c = std::make_shared<Sprite>();
    auto a = named("A"), b = named("B"), d = named("D"), e = named("E");
    c->addChild(a);
    c->addChild(b);
    c->addChildAt(d, 1);
    EXPECT_EQ(order(*c), "ADB");
    // The child leaves its old slot before the index applies: ADB becomes DB, and index 2 then
    // puts A at the end.
    c->addChildAt(a, 2);  // re-adding moves
    EXPECT_EQ(order(*c), "DBA");
    c->setChildIndex(a.get(), -3);  // clamped
    EXPECT_EQ(order(*c), "ADB");
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(order(*c), "BDA");
    c->swapChildrenAt(0, 1);
    EXPECT_EQ(order(*c), "DBA");
    // A negative index counts from the end here, so -1 is the last child, whereas setChildIndex
    // above turned -3 into 0.
    EXPECT_EQ(c->getChildAt(-1), a.get());
    EXPECT_EQ(c->getChildAt(3), nullptr);
    EXPECT_EQ(c->getChildIndex(e.get()), -1);
    EXPECT_EQ(c->getChildByName("B"), b.get());
    c->addChildAt(e, 99);  // a bad index adds on top, with a diagnostic
    EXPECT_EQ(order(*c), "DBAE");
    // Both ends of the range are included: slots 1 and 2 of DBAE hold B and A.
    c->removeChildren(1, 2);
    EXPECT_EQ(order(*c), "DE");
    EXPECT_EQ(b->parent(), nullptr);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
}

TEST(DisplayObjectContainer, AddingTakesTheChildFromItsFormerParent) {
    auto first = named("first"), second = named("second"), child = named("child");
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_TRUE(second->contains(child.get()));
    EXPECT_FALSE(first->contains(child.get()));
}

TEST(DisplayObjectContainer, ContainerCannotBeAddedBelowItself) {
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    // Either call would close a loop in the parent chain, and a walk up to the root would never
    // end. Both are refused and leave the existing link from outer to inner as it was.
    inner->addChild(outer);
    outer->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(outer->numChildren(), 1);
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtreeOnlyWhenOnStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = named("branch"), leaf = named("leaf");
    Recorder rec;
    rec.watch(branch);
    rec.watch(leaf);
    branch->addChild(leaf);
    EXPECT_EQ(rec.log, std::vector<std::string>{"leaf:added"});

    rec.log.clear();
    stage->addChild(branch);
    // The added event goes to the branch alone, because the leaf's parent did not change. The
    // stage event then runs down the subtree, parent before child.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"branch:added", "branch:addedToStage", "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    rec.log.clear();
    stage->removeChild(branch.get());
    EXPECT_EQ(rec.log, (std::vector<std::string>{"branch:removed", "branch:removedFromStage", "leaf:removedFromStage"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(branch->parent(), nullptr);
}

TEST(DisplayObjectContainer, AddedBubblesToTheParent) {
    auto parent = named("parent"), child = named("child");
    std::vector<EventDispatcher*> targets;
    parent->addEventListener(Event::ADDED, "p", [&](Event& e) { targets.push_back(e.target()); });
    parent->addChild(child);
    EXPECT_EQ(targets, std::vector<EventDispatcher*>{child.get()});
}

TEST(DisplayObjectContainer, RemovedFromStageListenerMayDropTheLastReference) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto holder = std::make_shared<std::shared_ptr<Sprite>>(named("child"));
    std::weak_ptr<Sprite> weak = *holder;
    // The child holds its listener, the listener holds a copy of holder, and holder holds the
    // child. That ring keeps the child alive until the listener resets the inner pointer.
    stage->addChild(*holder);
    (*holder)->addEventListener(Event::REMOVED_FROM_STAGE, "drop", [holder](Event&) { holder->reset(); });
    // Once the listener has run, the removal itself must keep the child alive until its dispatch
    // is over, and let go of it before returning.
    stage->removeChildAt(0);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(DisplayObjectContainer, AddedToStageListenerMayRemoveTheChildAgain) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = named("a"), b = named("b");
    // Runs inside stage->addChild(a), so the child is already gone from the list when that call
    // returns. Adding b afterwards shows that the list is still in order.
    a->addEventListener(Event::ADDED_TO_STAGE, "leave", [self = a.get()](Event&) { self->removeFromParent(); });
    stage->addChild(a);
    stage->addChild(b);
    EXPECT_EQ(order(*stage), "b");
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayObjectContainer, RemoveWithDisposeAndDisposeOfAContainer) {
    auto c = named("c"), child = named("child"), grandchild = named("grand");
    child->addChild(grandchild);
    c->addChild(child);
    int heard = 0;
    grandchild->addEventListener("ping", "n", [&](Event&) { ++heard; });
    // The flag disposes the whole subtree: the grandchild is detached and loses its listeners too,
    // so the ping below is not counted.
    c->removeChild(child.get(), true);
    EXPECT_TRUE(child->disposed());
    EXPECT_TRUE(grandchild->disposed());
    EXPECT_EQ(grandchild->parent(), nullptr);
    grandchild->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
    // A disposed container is inert but usable.
    child->addChild(named("again"));
    EXPECT_EQ(child->numChildren(), 1);
}

TEST(DisplayObjectContainer, ChildOutlivingItsParentHasNoParent) {
    auto child = named("child");
    {
        auto parent = named("parent");
        parent->addChild(child);
    }
    // The child outlives the parent through the test's own pointer, so its parent link must be
    // cleared or it would point at freed memory. With no parent, the child is its own root.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->root(), child.get());
}
