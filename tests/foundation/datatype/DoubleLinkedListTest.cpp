/*
 * Checks a linked list of nodes that carry an id and data, mostly by changing the list and
 * comparing the ids met on a forward walk. The list also keeps a current node, which is set by the
 * first add to an empty list and ignored by walks and searches. Iterators come from the list, move
 * both ways and may outlive it.
 */
#include <gtest/gtest.h>

#include "foundation/datatype/DoubleLinkedList.hpp"
#include "foundation/datatype/DoubleLinkedListIterrator.hpp"

namespace vesk::foundation {
namespace {

using Node = DoubleLinkedList::Node;

// The data is derived from the id, so "a" holds "data_a" and can be searched for by value.
Node node(const std::string& id) { return std::make_shared<DoubleLinkedListNode>(id, std::string("data_" + id)); }

// Uses a new iterator for each call, so a walk begins at the head whatever earlier walks did.
std::vector<std::string> walk(DoubleLinkedList& list) {
    std::vector<std::string> ids;
    auto it = list.iterrator();
    while (it->hasNext()) ids.push_back(it->next()->id());
    return ids;
}

TEST(DoubleLinkedListTest, NewListIsEmpty) {
    DoubleLinkedList list;
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.currentPointer(), nullptr);
    EXPECT_FALSE(list.iterrator()->hasNext());
}

TEST(DoubleLinkedListTest, FirstNodeAtEitherEndIsHeadTailAndCurrent) {
    for (bool atEnd : {false, true}) {
        DoubleLinkedList list;
        auto a = node("a");
        atEnd ? list.addNodeAtEnd(a) : list.addNodeAtBegining(a);
        EXPECT_EQ(list.head(), a);
        EXPECT_EQ(list.tail(), a);
        EXPECT_EQ(list.currentPointer(), a);
        EXPECT_EQ(list.length(), 1u);
    }
}

TEST(DoubleLinkedListTest, AddNodeAfterRules) {
    DoubleLinkedList list;
    auto a = node("a"), b = node("b"), c = node("c"), stranger = node("s");
    list.addNodeAtEnd(a);
    list.addNodeAtEnd(b);
    list.addNodeAfter(c, b);
    EXPECT_EQ(list.tail(), c);
    // A reference node outside the list, or a node placed after itself, must change nothing.
    // Linking a to itself would make the walk endless.
    list.addNodeAfter(node("x"), stranger);
    list.addNodeAfter(a, a);
    EXPECT_EQ(walk(list), (std::vector<std::string>{"a", "b", "c"}));
    list.addNodeBefore(node("z"), a);
    list.addNodeAfter(node("m"), a);
    EXPECT_EQ(walk(list), (std::vector<std::string>{"z", "a", "m", "b", "c"}));
    EXPECT_EQ(list.length(), 5u);
    // z went in before the old head and must now close the front of the list, as c closes the
    // back.
    EXPECT_EQ(list.head()->previous(), nullptr);
    EXPECT_EQ(list.tail()->next(), nullptr);
}

TEST(DoubleLinkedListTest, RemoveNodeOfHeadAndOfOnlyNode) {
    DoubleLinkedList list;
    auto a = node("a"), b = node("b");
    list.addNodeAtEnd(a);
    list.addNodeAtEnd(b);
    // removeNode hands back the data of the removed node, here a std::string inside a std::any.
    EXPECT_EQ(std::any_cast<std::string>(list.removeNode(a)), "data_a");
    EXPECT_EQ(list.head(), b);
    EXPECT_EQ(a->next(), nullptr);
    EXPECT_EQ(list.currentPointer(), a);  // removal does not move the current node
    list.removeNode(b);
    EXPECT_EQ(list.length(), 0u);
    EXPECT_EQ(list.head(), nullptr);
    // Emptying the list does clear the current node, although it still pointed to a, which had
    // been removed earlier.
    EXPECT_EQ(list.currentPointer(), nullptr);
}

TEST(DoubleLinkedListTest, RemoveTailThenAddAgain) {
    DoubleLinkedList list;
    list.addNodeAtEnd(node("a"));
    // Taking the only node off the tail must clear the head and the current node too, or the next
    // add would not count as a first one.
    list.removeTail();
    auto b = node("b");
    list.addNodeAtEnd(b);
    EXPECT_EQ(list.head(), b);
    EXPECT_EQ(list.currentPointer(), b);
    EXPECT_EQ(walk(list), std::vector<std::string>{"b"});
}

TEST(DoubleLinkedListTest, RemoveAllDestroysNodesThenAddData) {
    DoubleLinkedList list;
    auto a = node("a");
    list.addNodeAtEnd(a);
    list.addNodeAtEnd(node("b"));
    list.addNodeAtEnd(node("c"));
    list.removeAll();
    // The test still holds a, so it can see that removeAll wiped the node itself and did not
    // merely unlink it.
    EXPECT_EQ(a->id(), "");
    EXPECT_FALSE(a->data().has_value());
    // A bare value gets a node of its own, and the emptied list accepts new entries.
    list.addDataAtEnd(7);
    EXPECT_EQ(list.length(), 1u);
    EXPECT_EQ(std::any_cast<int>(list.head()->data()), 7);
}

TEST(DoubleLinkedListTest, CurrentPointerPlaysNoPartInWalkOrSearch) {
    DoubleLinkedList list;
    auto a = node("a"), c = node("c");
    list.addNodeAtEnd(a);
    list.addNodeAtEnd(node("b"));
    list.addNodeAtEnd(c);
    // With the current node at the end, a walk or search that began there would miss a and b.
    list.setCurrentPointer(c);
    EXPECT_EQ(walk(list).size(), 3u);
    EXPECT_TRUE(list.contains(a));
    EXPECT_TRUE(list.contains(c));
    EXPECT_TRUE(list.contains(std::string("data_c")));  // by data
    EXPECT_FALSE(list.contains(std::string("data_x")));
    // Nodes are matched by identity: this one has the same id and data as a but is another object.
    EXPECT_FALSE(list.contains(node("a")));
}

TEST(DoubleLinkedListTest, BackwardWalk) {
    DoubleLinkedList list;
    list.addNodeAtEnd(node("a"));
    list.addNodeAtEnd(node("b"));
    list.addNodeAtEnd(node("c"));
    auto it = list.iterrator();
    // A successful search leaves the iterator on the node it found, so the steps back from c give
    // b, a and then null.
    ASSERT_TRUE(it->contains(std::string("data_c")));
    EXPECT_EQ(it->previous()->id(), "b");
    EXPECT_EQ(it->previous()->id(), "a");
    EXPECT_FALSE(it->hasPrevious());
    EXPECT_EQ(it->previous(), nullptr);
    it->destroy();
    // b and c would still follow a, but a destroyed iterator reports nothing more.
    EXPECT_FALSE(it->hasNext());
}

TEST(DoubleLinkedListTest, IteratorOfASharedListStopsWhenTheListGoes) {
    auto list = std::make_shared<DoubleLinkedList>();
    list->addNodeAtEnd(node("a"));
    auto it = list->iterrator();
    EXPECT_TRUE(it->hasNext());
    // The iterator must neither keep the list alive nor go on offering its nodes: a was never
    // visited, yet hasNext turns false.
    list.reset();
    EXPECT_FALSE(it->hasNext());
}

}  // namespace
}  // namespace vesk::foundation
