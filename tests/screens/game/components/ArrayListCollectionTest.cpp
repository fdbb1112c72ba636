// The adapter that shows an ArrayList in a list view: after every kind of change the collection holds the
// source's items in order, and each change reaches the list as the matching single change.
#include "screens/game/components/ArrayListCollection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/vo/ChatEntryVO.hpp"

namespace vesk::screens::game {
namespace {

using Item = vesk::game::ChatEntryPtr;
using Source = foundation::ArrayList<Item>;

// The nickname is the same for every item; the tests tell items apart by the message alone.
Item item(const char* s) { return std::make_shared<vesk::game::ChatEntryVO>("nick", s); }

// Reads through the collection's own interface, as a list would, and so checks both the length and
// the order.
std::vector<std::string> shown(const platform::ListCollection& c) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.length(); ++i) out.push_back(c.itemAs<Item>(i)->msg);
    return out;
}

TEST(ArrayListCollectionTest, EveryChangeOfTheSourceReachesTheListAsTheSameChange) {
    // Each row makes one change to a, b, c. Inserting x at 1, for example, moves b and c up and
    // gives a, x, b, c.
    const struct {
        const char* name;
        std::function<void(Source&)> change;
        const char* event;
        std::vector<std::string> after;
    } cases[] = {
        {"append", [](Source& s) { s.addItem(item("d")); }, platform::ListCollection::ADD_ITEM.c_str(), {"a", "b", "c", "d"}},
        {"insert", [](Source& s) { s.addItemAt(item("x"), 1); }, platform::ListCollection::ADD_ITEM.c_str(), {"a", "x", "b", "c"}},
        {"remove", [](Source& s) { s.removeItemAt(0); }, platform::ListCollection::REMOVE_ITEM.c_str(), {"b", "c"}},
        {"replace", [](Source& s) { s.setItemAt(item("y"), 2); }, platform::ListCollection::REPLACE_ITEM.c_str(), {"a", "b", "y"}},
        {"empty", [](Source& s) { s.removeAllItems(); }, platform::ListCollection::RESET.c_str(), {}},
    };
    for (const auto& c : cases) {
        // A new source for each case, so one change does not alter the starting point of the next.
        auto source = std::make_shared<Source>();
        for (const char* s : {"a", "b", "c"}) source->addItem(item(s));
        auto collection = ArrayListCollection<Item>::follow(source);
        ASSERT_EQ(shown(*collection), (std::vector<std::string>{"a", "b", "c"})) << c.name;
        std::vector<std::string> events;
        for (const auto& type : {platform::ListCollection::ADD_ITEM, platform::ListCollection::REMOVE_ITEM,
                                 platform::ListCollection::REPLACE_ITEM, platform::ListCollection::RESET}) {
            // The type is captured by value because the loop variable is gone by the time the
            // change raises the event.
            collection->addEventListener(type, type, [&events, type](platform::Event&) { events.push_back(type); });
        }
        c.change(*source);
        EXPECT_EQ(shown(*collection), c.after) << c.name;
        // Compares the whole list, so a change passed on twice, or as a RESET in place of a single
        // change, fails.
        EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.name;
    }
}

TEST(ArrayListCollectionTest, ADetachedOrDroppedCollectionNoLongerFollows) {
    auto source = std::make_shared<Source>();
    source->addItem(item("a"));
    auto collection = ArrayListCollection<Item>::follow(source);
    collection->detach();
    source->addItem(item("b"));
    // The source holds two items by now. Zero shows that detach() also empties the collection,
    // which had shown a.
    EXPECT_EQ(collection->length(), 0u);

    auto other = ArrayListCollection<Item>::follow(source);
    other.reset();
    source->addItem(item("c"));  // no listener of a dropped collection is left to run
    // The source goes on working for its other users: a, b and c are all there.
    EXPECT_EQ(source->length(), 3u);
}

}  // namespace
}  // namespace vesk::screens::game
