/*
 * Checks the observable list and the records that work with it. Changes to a list are watched
 * through a Recorder on its dispatcher, where an entry's data is the index concerned, or the
 * record's own value when an update is passed on from an item. Further tests cover the iterator,
 * the watcher that does the forwarding, and what value records keep after destroy. A recorder is
 * attached after the list has been filled where the filling should not be counted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/FoundationFixture.hpp"
#include "foundation/baseutils/ArrayList.hpp"
#include "foundation/baseutils/BindableVO.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"
#include "foundation/baseutils/WatcherEvent.hpp"

namespace vesk::foundation {
namespace {

using testing::Recorder;

// A record that reports a change with a value, as the game record reports an added user.
class Record : public BindableVO {
public:
    using BindableVO::BindableVO;
    void change(const std::string& what) { sendUpdate(what); }
    void watch(const std::shared_ptr<IWatchable>& item) { addToWatchList(item); }
    void unwatch(const std::shared_ptr<IWatchable>& item) { removeFromWatchList(item); }
};

using Texts = ArrayList<std::string>;

// The items are added before a test can attach a recorder, so these updates never show up in its
// entries.
std::shared_ptr<Texts> texts(std::initializer_list<const char*> items) {
    auto list = std::make_shared<Texts>();
    for (const char* t : items) list->addItem(t);
    return list;
}

// An update without data becomes -99, which no list index can equal.
std::vector<int> indexes(const Recorder& r) {
    std::vector<int> out;
    for (const auto& e : r.entries) out.push_back(e.data.has_value() ? dataCast<int>(e.data) : -99);
    return out;
}

// The return value is the new length, 1, while the update carries the index of the added item, 0.
TEST(ArrayListTest, AddItemOnEmptyListReportsZeroAndGivesOne) {
    auto list = std::make_shared<Texts>();
    Recorder r;
    r.listen(list->dispatcher());
    EXPECT_EQ(list->addItem("a"), 1u);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].id, WatcherEvent::UPDATE);
    EXPECT_EQ(r.entries[0].target, list.get());
    EXPECT_EQ(indexes(r), std::vector<int>{0});
}

TEST(ArrayListTest, AddItemAtPositions) {
    const struct {
        unsigned int position;
        std::vector<std::string> after;
        // A position beyond the end appends: 5 on a list of two reports index 2, where the item
        // really landed.
        int reported;
    } cases[] = {{0, {"x", "a", "b"}, 0}, {1, {"a", "x", "b"}, 1}, {2, {"a", "b", "x"}, 2}, {5, {"a", "b", "x"}, 2}};
    for (const auto& c : cases) {
        auto list = texts({"a", "b"});
        Recorder r;
        r.listen(list->dispatcher());
        EXPECT_EQ(list->addItemAt("x", c.position), 3u);
        EXPECT_EQ(list->items(), c.after) << c.position;
        EXPECT_EQ(indexes(r), std::vector<int>{c.reported}) << c.position;
    }
}

// The same values go through both ways of adding. addItemAt must leave the list empty, return its
// length of 0 and send nothing, while addItem takes each value and sends one update for it.
TEST(ArrayListTest, AddItemAtRefusesEmptyValuesThatAddItemAppends) {
    auto list = std::make_shared<ArrayList<>>();
    Recorder r;
    r.listen(list->dispatcher());
    const std::vector<std::any> refused{std::any{}, 0, false, std::string(), std::nan(""), 0.0,
                                        std::shared_ptr<platform::Object>()};
    for (const auto& v : refused) EXPECT_EQ(list->addItemAt(v, 0), 0u);
    EXPECT_TRUE(r.entries.empty());
    for (const auto& v : refused) list->addItem(v);
    EXPECT_EQ(list->length(), refused.size());
    EXPECT_EQ(r.entries.size(), refused.size());
}

TEST(ArrayListTest, RemoveItemTakesTheFirstEqualOnly) {
    auto list = texts({"a", "b", "a"});
    Recorder r;
    r.listen(list->dispatcher());
    EXPECT_EQ(list->removeItem("a"), 2u);
    EXPECT_EQ(list->items(), (std::vector<std::string>{"b", "a"}));
    // A value that is not found leaves the length at 2 and sends no update, so the index 0 of the
    // first removal stays the only entry.
    EXPECT_EQ(list->removeItem("zz"), 2u);
    EXPECT_EQ(indexes(r), std::vector<int>{0});
}

TEST(ArrayListTest, IndexRules) {
    auto list = texts({"a", "b", "c"});
    Recorder r;
    r.listen(list->dispatcher());
    EXPECT_EQ(list->removeItemAt(1), "b");
    EXPECT_EQ(list->items(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list->removeItemAt(3), "");
    EXPECT_EQ(list->getItemAt(3), "");
    list->setItemAt("z", 1);
    // After the removal the list has two items, so index 2 is one past the end: the value is
    // dropped and not appended. The calls out of range send nothing, which leaves the updates of
    // the removal and of the replacement, both at index 1.
    list->setItemAt("q", 2);
    EXPECT_EQ(list->items(), (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(list->getItemIndex("z"), 1);
    EXPECT_EQ(list->getItemIndex("b"), -1);
    EXPECT_EQ(indexes(r), (std::vector<int>{1, 1}));
}

TEST(ArrayListTest, RemoveAllItemsReportsOnceWithoutDataEvenWhenEmpty) {
    auto list = std::make_shared<Texts>();
    Recorder r;
    r.listen(list->dispatcher());
    list->removeAllItems();
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_FALSE(r.entries[0].data.has_value());
}

TEST(ArrayListTest, ListPassesOnItsRecordsUpdatesInItsOwnName) {
    auto list = std::make_shared<ArrayList<std::shared_ptr<Record>>>();
    auto game = std::make_shared<Record>("game");
    list->addItem(game);
    Recorder r;
    r.listen(list->dispatcher());
    game->change("user");
    ASSERT_EQ(r.entries.size(), 1u);
    // The list puts itself in place of the record as the target but leaves the record's data
    // unchanged.
    EXPECT_EQ(r.entries[0].target, list.get());
    EXPECT_EQ(dataCast<std::string>(r.entries[0].data), "user");
}

TEST(ArrayListTest, RemovalStopsForwardingAndADestroyedListForwardsNothing) {
    auto list = std::make_shared<ArrayList<std::shared_ptr<Record>>>();
    auto a = std::make_shared<Record>("a");
    auto b = std::make_shared<Record>("b");
    list->addItem(a);
    list->addItem(b);
    list->addItem(b);  // held twice, subscribed once
    Recorder r;
    r.listen(list->dispatcher());
    b->change("once");
    EXPECT_EQ(r.entries.size(), 1u);
    list->removeItem(a);
    r.entries.clear();
    a->change("after removal");
    EXPECT_TRUE(r.entries.empty());
    // The subscription belongs to the record and not to its position, so it may end only when the
    // last copy leaves the list.
    list->removeItem(b);  // one copy left: still forwarded
    r.entries.clear();
    b->change("still held");
    EXPECT_EQ(r.entries.size(), 1u);

    // Keeps the signal alive past destroy, so its listeners can be counted afterwards. Zero means
    // the recorder's own listener is gone too.
    auto sig = list->dispatcher();
    list->destroy();
    r.entries.clear();
    b->change("after destroy");
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(sig->numListeners(), 0u);
}

TEST(ArrayListTest, EmptyingAfterTheItemsWereDestroyed) {
    auto list = std::make_shared<ArrayList<std::shared_ptr<Record>>>();
    auto a = std::make_shared<Record>("a");
    list->addItem(a);
    // A destroyed record has no dispatcher any more, yet the list still holds it. Emptying the
    // list has to cope with that when it stops watching the item.
    a->destroy();
    a.reset();
    list->removeAllItems();
    EXPECT_EQ(list->length(), 0u);
}

TEST(ArrayListTest, IteratorWalksForwardAndBack) {
    auto list = texts({"a", "b", "c"});
    auto it = list->iterrator();
    std::vector<std::string> seen;
    while (it->hasNext()) seen.push_back(it->next());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    // Stepping past the end returns the empty value and does not move the cursor, which stays on
    // "c"; previous() therefore gives "b" and not "c".
    EXPECT_EQ(it->next(), "");
    EXPECT_EQ(it->previous(), "b");
    EXPECT_EQ(it->previous(), "a");
    EXPECT_FALSE(it->hasPrevious());
}

TEST(ArrayListTest, UntypedListComparesRecordsByIdentityAndNumbersByValue) {
    auto list = std::make_shared<ArrayList<>>();
    auto rec = std::make_shared<Record>("r");
    // std::any stores the exact type it is given, so records are put in and looked up as pointers
    // to the common base.
    list->addItem(std::shared_ptr<platform::Object>(rec));
    list->addItem(3);
    list->addItem(std::string("t"));
    EXPECT_EQ(list->getItemIndex(std::shared_ptr<platform::Object>(rec)), 0);
    // Another record with the same id is not found, whereas 3.0 below finds the int 3.
    EXPECT_EQ(list->getItemIndex(std::shared_ptr<platform::Object>(std::make_shared<Record>("r"))), -1);
    EXPECT_EQ(list->getItemIndex(3.0), 1);
    EXPECT_TRUE(list->contains(std::string("t")));
    Recorder r;
    r.listen(list->dispatcher());
    rec->change("x");
    EXPECT_EQ(r.entries.size(), 1u);
}

TEST(WatcherTest, BindableRecordForwardsWatchedRecordsUntilRemoved) {
    auto game = std::make_shared<Record>("game");
    auto user = std::make_shared<Record>("user");
    game->watch(user);
    Recorder r;
    r.listen(game->dispatcher());
    user->change("nick");
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].target, game.get());
    game->unwatch(user);
    user->change("again");
    EXPECT_EQ(r.entries.size(), 1u);
}

TEST(WatcherTest, DestroyedWatcherForwardsNothing) {
    auto signal = std::make_shared<platform::Signal>();
    auto owner = std::make_shared<Record>("owner");
    auto item = std::make_shared<Record>("item");
    auto watcher = std::make_shared<Wacther>();
    watcher->setDispatcher(signal);
    // The owner is passed as a raw pointer, so it has to outlive the watcher's use. Here the test
    // holds it to the end.
    watcher->setOwner(owner.get());
    watcher->addToWatchList(item);
    EXPECT_TRUE(watcher->isWatched(item));
    Recorder r;
    r.listen(signal);
    item->change("x");
    EXPECT_EQ(r.entries.size(), 1u);
    watcher->destroy();
    item->change("y");
    EXPECT_EQ(r.entries.size(), 1u);
    EXPECT_FALSE(watcher->isWatched(item));
}

// The two kinds differ after destroy: a pair loses its id and value, while a bindable record keeps
// its id and loses its dispatcher.
TEST(ValueRecordTest, DestroyRules) {
    auto pair = std::make_shared<KeyPairVO>("seat", 5);
    EXPECT_EQ(pair->toString(), "\n[KeyPairVO] ::: ID = seat : VALUE = 5;\n");
    pair->destroy();
    EXPECT_EQ(pair->id(), "");
    EXPECT_FALSE(pair->value().has_value());
    auto record = std::make_shared<Record>("user");
    record->destroy();
    EXPECT_EQ(record->id(), "user");
    EXPECT_EQ(record->dispatcher(), nullptr);
}

TEST(ValueRecordTest, PairListLookupTakesTheFirstMatch) {
    std::vector<std::shared_ptr<KeyPairVO>> list{std::make_shared<KeyPairVO>("a", 1), std::make_shared<KeyPairVO>("b", 2),
                                                 std::make_shared<KeyPairVO>("a", 3)};
    // Two pairs have the id "a"; the value 1 shows that the earlier one is returned and not the
    // later one with 3.
    EXPECT_EQ(*KeyPairVO::find(list, "a")->valueAs<int>(), 1);
    EXPECT_EQ(KeyPairVO::find(list, "c"), nullptr);
}

}  // namespace
}  // namespace vesk::foundation
