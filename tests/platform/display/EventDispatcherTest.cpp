/*
 * Checks how events travel up the display tree and how listeners are kept, replaced and removed. A
 * listener is identified by event type, optional owner and key, or by owner and member function,
 * and adding the same one again does not make a second entry. Several tests change the listeners,
 * or release the sender, while a dispatch is running, and then look at who was still called.
 * Listeners write into local lists or counters, which the tests compare after the dispatch
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"

using namespace vesk::platform;

namespace {

struct Owner : Object {};

// A three-level tree whose every node records the events it hears.
struct Chain {
    std::shared_ptr<Sprite> top = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> middle = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
    std::vector<std::string> log;

    // Links the tree before any listener is added, so the log starts empty.
    Chain() {
        top->addChild(middle);
        middle->addChild(leaf);
        listen(top, "top");
        listen(middle, "middle");
        listen(leaf, "leaf");
    }
    // The suffix shows whether the event still names the leaf as its target when a higher node
    // hears it. The listener captures this, so a Chain must not be copied or moved once built.
    void listen(const std::shared_ptr<Sprite>& node, const std::string& name) {
        node->addEventListener("ping", "log", [this, name](Event& e) {
            log.push_back(name + (e.target() == leaf.get() ? "<leaf" : "<?"));
        });
    }
};

}  // namespace

TEST(EventDispatcher, BubblingEventReachesEveryAncestorWithTheOriginalTarget) {
    Chain c;
    c.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(c.log, (std::vector<std::string>{"leaf<leaf", "middle<leaf", "top<leaf"}));

    c.log.clear();
    // Without the bubbling flag the event stays on its target and the ancestors hear nothing.
    c.leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(c.log, (std::vector<std::string>{"leaf<leaf"}));
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentObjectButStopImmediateDoesNot) {
    struct Case {
        bool immediate;
        std::vector<std::string> expected;
    };
    // Each case builds a new Chain, because listeners from the first case would otherwise be heard
    // in the second. A plain stop still lets the second listener on middle run, while an immediate
    // stop skips it. Top hears nothing in either case.
    for (const Case& tc : {Case{false, {"middle-1", "middle-2"}}, Case{true, {"middle-1"}}}) {
        Chain c;
        std::vector<std::string> heard;
        c.middle->addEventListener("ping", "first", [&](Event& e) {
            heard.push_back("middle-1");
            if (tc.immediate) e.stopImmediatePropagation(); else e.stopPropagation();
        });
        c.middle->addEventListener("ping", "second", [&](Event&) { heard.push_back("middle-2"); });
        c.top->addEventListener("ping", "top", [&](Event&) { heard.push_back("top"); });
        c.middle->removeEventListener("ping", "log");
        c.leaf->dispatchEventWith("ping", true);
        EXPECT_EQ(heard, tc.expected) << "immediate=" << tc.immediate;
    }
}

TEST(EventDispatcher, CurrentTargetIsTheObjectWhoseListenerRuns) {
    Chain c;
    EventDispatcher* seen = nullptr;
    // Read inside the listener because the current target changes as the event climbs: here it is
    // top, while the target remains the leaf.
    c.top->addEventListener("ping", "ct", [&](Event& e) { seen = e.currentTarget(); });
    c.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(seen, c.top.get());
}

TEST(EventDispatcher, ListenerIsHeldOncePerOwnerAndKeyAndDataArrives) {
    auto sprite = std::make_shared<Sprite>();
    auto owner = std::make_shared<Owner>();
    std::vector<int> got;
    sprite->addEventListener("DisplayObjectEvent.ADDED", owner.get(), "k", [&](Event& e) { got.push_back(1); });
    // Same type, owner and key as above, so this function replaces the first and 1 is never
    // recorded. The -1 is returned when the event carries no int, so getting 7 shows that the data
    // arrived.
    sprite->addEventListener("DisplayObjectEvent.ADDED", owner.get(), "k",
                             [&](Event& e) { got.push_back(e.dataAs<int>(-1)); });
    sprite->dispatchEventWith("DisplayObjectEvent.ADDED", false, 7);
    EXPECT_EQ(got, std::vector<int>{7});
    EXPECT_TRUE(sprite->hasEventListener("DisplayObjectEvent.ADDED", owner.get(), "k"));

    owner.reset();  // a gone owner's listener is skipped and no longer counts
    sprite->dispatchEventWith("DisplayObjectEvent.ADDED", false, 8);
    EXPECT_EQ(got, std::vector<int>{7});
    EXPECT_FALSE(sprite->hasEventListener("DisplayObjectEvent.ADDED"));
}

TEST(EventDispatcher, ChangesDuringADispatchCountFromTheNextOne) {
    auto sprite = std::make_shared<Sprite>();
    std::vector<std::string> heard;
    // Removal and addition differ in timing. Taking b away works at once, even though it was
    // registered when the dispatch began, while c is first heard in the next dispatch.
    sprite->addEventListener("e", "a", [&](Event&) {
        heard.push_back("a");
        sprite->removeEventListener("e", "b");
        sprite->addEventListener("e", "c", [&](Event&) { heard.push_back("c"); });
    });
    sprite->addEventListener("e", "b", [&](Event&) { heard.push_back("b"); });
    sprite->dispatchEventWith("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    heard.clear();
    // Listener a runs again and adds c once more under the same key. That replaces the entry, so c
    // is heard once, not twice.
    sprite->dispatchEventWith("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
}

TEST(EventDispatcher, ListenerMayReleaseTheLastOwnerOfTheSenderAndClearItsListeners) {
    auto holder = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weak = holder;
    int later = 0;
    // Holder is captured by reference, so the reset clears the test's one owning pointer. The
    // listeners must be removed first, since holder is null after the reset.
    holder->addEventListener("e", "drop", [&](Event&) {
        holder->removeEventListeners();
        holder.reset();  // the sender survives until the dispatch returns
    });
    holder->addEventListener("e", "later", [&](Event&) { ++later; });
    // The call runs on an object whose last outside owner goes away halfway through, so the
    // dispatch has to keep the sender alive itself. The later listener is skipped because it was
    // removed before its turn.
    holder->dispatchEventWith("e");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, MemberListenerIsRecognisedForRemoval) {
    struct Listener : Object {
        int count = 0;
        void onEvent(Event&) { ++count; }
    };
    auto sprite = std::make_shared<Sprite>();
    auto listener = std::make_shared<Listener>();
    sprite->addEventListener("e", listener.get(), &Listener::onEvent);
    // The member function and its owner identify the listener, with no key given. This second add
    // changes nothing, so the first dispatch counts 1, and a single remove is enough to silence
    // the second.
    sprite->addEventListener("e", listener.get(), &Listener::onEvent);
    sprite->dispatchEventWith("e");
    sprite->removeEventListener("e", listener.get(), &Listener::onEvent);
    sprite->dispatchEventWith("e");
    EXPECT_EQ(listener->count, 1);
}
