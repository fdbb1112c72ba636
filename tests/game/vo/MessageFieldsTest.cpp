/*
 * Checks the store behind a message's members: a list sorted by key, each key held once, with
 * values set either as plain texts or as shared names. A table fills it in various orders and
 * sizes, then compares what is read back, looks up each key and changes a copy. The other tests
 * cover building from a list, equality, and the rule that names and texts with the same characters
 * count as the same, for values and keys alike.
 */
#include "game/vo/MessageFields.hpp"

#include "game/vo/CommunicationMessage.hpp"
#include "game/vo/MessageKeys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vesk::game {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of iteration, so comparing the result checks the sorting as well as the
// contents.
Pairs pairsOf(const MessageFields& fields) {
    Pairs out;
    for (const auto& [key, value] : fields) out.emplace_back(key.text(), value.text());
    return out;
}

struct Case {
    const char* what;
    Pairs set;       // set in this order, texts and names alternating
    Pairs expected;  // read back in key order
};

class MessageFieldsTest : public ::testing::TestWithParam<Case> {};

TEST_P(MessageFieldsTest, HoldsEachKeyOnceInKeyOrder) {
    const Case& c = GetParam();
    MessageFields fields;
    // Switches after each set, not per key: the first value goes in as a text, the second as a
    // name, the third as a text again. Every case with two or more members thus mixes both kinds.
    bool asName = false;
    for (const auto& [key, value] : c.set) {
        if (asName) {
            fields.at(key).setName(value);
        } else {
            fields.at(key).setText(value);
        }
        asName = !asName;
    }
    EXPECT_EQ(pairsOf(fields), c.expected);
    for (const auto& [key, value] : c.expected) {
        ASSERT_NE(fields.find(key), nullptr) << key;
        EXPECT_EQ(*fields.find(key), value);
    }
    // A missing key gives null, which differs from a member whose value is empty.
    EXPECT_EQ(fields.find("absent"), nullptr);
    // A copy holds the same members and is independent of its source.
    MessageFields copy = fields;
    EXPECT_EQ(copy, fields);
    // Adds a member that no case has. The source must keep its own members whether they lie in the
    // record or on the heap.
    copy.at("zzz").setText("only in the copy");
    EXPECT_EQ(pairsOf(fields), c.expected);
    EXPECT_EQ(copy.size(), fields.size() + 1);
}

// The record holds three members, so the cases with three and four lie on either side of the move
// to the heap. Sorting goes by character code: "card" comes before its longer forms, then
// "cardID", "cardList" and "cards", as I < L < s. Tests are named by index because `what` contains
// spaces, which GoogleTest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageFieldsTest,
    ::testing::Values(
        Case{"none", {}, {}},
        Case{"reversed", {{"type", "GameMessage.TURN_STATE"}, {"state", "GameTurnEvent.MOVE"}, {"cardID", "10_spade"}},
             {{"cardID", "10_spade"}, {"state", "GameTurnEvent.MOVE"}, {"type", "GameMessage.TURN_STATE"}}},
        Case{"a key set again keeps its place and takes the new value",
             {{"b", "1"}, {"a", "a long text past the inline buffer"}, {"b", "PlayerPositions.SECOND"}},
             {{"a", "a long text past the inline buffer"}, {"b", "PlayerPositions.SECOND"}}},
        Case{"more members than the record holds move to the heap in order",
             {{"f", "6"}, {"b", "2"}, {"e", "5"}, {"a", "1"}, {"d", "4"}, {"c", "3"}, {"g", "7"}},
             {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {"g", "7"}}},
        Case{"exactly as many as the record holds", {{"c", "3"}, {"b", "2"}, {"a", "1"}},
             {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        Case{"one more than the record holds", {{"d", "4"}, {"c", "3"}, {"b", "2"}, {"a", "1"}},
             {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        Case{"keys that begin alike, one the start of another",
             {{"cards", "1"}, {"cardList", "2"}, {"card", "3"}, {"cardID", "4"}},
             {{"card", "3"}, {"cardID", "4"}, {"cardList", "2"}, {"cards", "1"}}}),
    [](const ::testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

TEST(MessageFieldsListTest, KeepsTheFirstValueOfAKeyGivenTwiceLikeAMap) {
    // Here the first value wins, the opposite of setting a key again through `at`, where the last
    // one does. Code that builds from a list cannot override an earlier entry by repeating its
    // key.
    const MessageFields fields{{"type", "first"}, {"cards", "ace_club"}, {"type", "second"}};
    EXPECT_EQ(pairsOf(fields), (Pairs{{"cards", "ace_club"}, {"type", "first"}}));
}

TEST(MessageFieldsListTest, ANameAndATextOfTheSameValueAreEqual) {
    MessageFields a;
    MessageFields b;
    a.at("state").setName("GameTurnEvent.END");
    b.at("state").setText("GameTurnEvent.END");
    // Equality looks at the characters only, so a message built with names equals one that arrived
    // as texts.
    EXPECT_EQ(a, b);
    b.at("state").setText("GameTurnEvent.MOVE");
    EXPECT_NE(a, b);
    // A value turned from a name into a text is the text alone.
    a.at("state").setText("x");
    EXPECT_EQ(*a.find("state"), "x");
}

TEST(MessageFieldsListTest, AValueIsANameWhenItsTextIsWhetherHeldAsANameOrAText) {
    const foundation::SharedName end("GameTurnEvent.END");
    CommunicationMessage msg;
    msg.setName("state", end);
    msg.setData("type", "GameTurnEvent.END");  // a peer's text of the same name
    EXPECT_TRUE(msg.dataIs("state", end));
    EXPECT_TRUE(msg.dataIs("type", end));
    EXPECT_FALSE(msg.dataIs("state", foundation::SharedName("GameTurnEvent.MOVE")));
    EXPECT_FALSE(msg.dataIs("winner", end));
    EXPECT_FALSE(msg.dataIs("winner", foundation::SharedName()));  // no member is not the empty name
}

// A key written as a text (a peer's message) and the same key held as a shared name are one member, found either way
// and kept in key order among the others.
TEST(MessageFieldsListTest, AKeyAsATextAndAsASharedNameAreOneMember) {
    MessageFields fields;
    fields.at("state").setText("from a peer");
    fields.at(MessageKeys::CARD_ID).setText("ace_club");
    // Finds the member written two lines above under a plain text and replaces its value. Were the
    // two keys told apart, four pairs would be read back instead of three.
    fields.at(MessageKeys::STATE).setText("written again");
    fields.at(foundation::SharedName("type")).setText("t");
    EXPECT_EQ(pairsOf(fields), (Pairs{{"cardID", "ace_club"}, {"state", "written again"}, {"type", "t"}}));
    // `type` was stored under a name made on the spot and is found through the shared constant, so
    // the lookup depends on the text and not on which name object is used.
    ASSERT_NE(fields.value(MessageKeys::TYPE), nullptr);
    EXPECT_EQ(fields.value(MessageKeys::TYPE)->text(), "t");
    EXPECT_EQ(*fields.find("cardID"), "ace_club");
    EXPECT_EQ(fields.value(MessageKeys::WINNER), nullptr);
}

}  // namespace
}  // namespace vesk::game
