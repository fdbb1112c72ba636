#include "foundation/baseutils/SharedName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk::foundation {
namespace {

TEST(SharedNameTest, EqualTextsShareOneCopyAndTheEmptyNameIsEmpty) {
    const std::string a = "GameManagerEvent.MAKE_MOVE";
    const std::string b = a;  // same text elsewhere
    EXPECT_EQ(&SharedName(a).text(), &SharedName(b).text());
    EXPECT_EQ(SharedName(a).text(), a);
    EXPECT_EQ(SharedName().text(), "");
    EXPECT_EQ(SharedName(std::string_view()).text(), "");
    EXPECT_TRUE(SharedName(a).lasting());
    EXPECT_TRUE(SharedName().empty());
    EXPECT_TRUE(SharedName(std::string()).empty());
    EXPECT_FALSE(SharedName(a).empty());
}

// A text buffer reused at one address for another name must give that other name.
TEST(SharedNameTest, ATextChangedInPlaceGivesItsNewName) {
    std::string text = "GameTurnEvent.MOVE_AAAAAAAAAAAAAAA";
    const SharedName first(text);
    text.replace(text.size() - 3, 3, "BBB");  // same buffer, same size
    const SharedName second(text);
    EXPECT_EQ(first.text(), "GameTurnEvent.MOVE_AAAAAAAAAAAAAAA");
    EXPECT_EQ(second.text(), text);
    EXPECT_NE(&first.text(), &second.text());
}

// A name's own text passed on (a record's sender handed to the next record) is that name; a part of it is not.
TEST(SharedNameTest, ANameMadeFromAHeldTextIsThatNameAndAPartOfItIsAnother) {
    const SharedName whole("GameMessage.GAME_CARDS");
    EXPECT_EQ(&SharedName(whole.text()).text(), &whole.text());
    const std::string_view head = std::string_view(whole.text()).substr(0, 11);
    const SharedName part(head);
    EXPECT_EQ(part.text(), "GameMessage");
    EXPECT_FALSE(part == whole);
    // The part starts at the same address: the whole is still told apart from it afterwards.
    EXPECT_EQ(&SharedName(whole.text()).text(), &whole.text());
}

// Names a peer makes up for ever are each kept, past the table's bound.
TEST(SharedNameTest, NamesPastTheBoundAreEachKept) {
    std::vector<SharedName> names;
    for (int i = 0; i < 1000; ++i) names.emplace_back("Made.UP_" + std::to_string(i));
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(names[i].text(), "Made.UP_" + std::to_string(i));
    // Those past the bound are the records' own, so their texts may not be held beyond them; the first are the
    // process's.
    EXPECT_TRUE(names.front().lasting());
    EXPECT_FALSE(names.back().lasting());
}

// A name past the bound is held by its copies: it lives as long as the last one, whichever that is.
TEST(SharedNameTest, ANamePastTheBoundLivesAsLongAsItsLastCopy) {
    std::vector<SharedName> filler;
    for (int i = 0; i < 300; ++i) filler.emplace_back("Keep.UP_" + std::to_string(i));
    SharedName kept;
    SharedName overwritten("Keep.OLD");
    ASSERT_FALSE(overwritten.lasting());
    {
        const SharedName made("Keep.MADE");
        ASSERT_FALSE(made.lasting());
        kept = made;
        SharedName copy(made);
        overwritten = copy;  // lets go of the old name, which nothing else holds
        const SharedName& same = copy;
        copy = same;  // onto itself: nothing changes
        kept = copy;
    }
    EXPECT_EQ(kept.text(), "Keep.MADE");
    EXPECT_EQ(overwritten.text(), "Keep.MADE");
    EXPECT_TRUE(kept == overwritten);
    EXPECT_FALSE(overwritten.empty());
    overwritten.clear();
    EXPECT_TRUE(overwritten.empty());
    EXPECT_EQ(overwritten.text(), "");
    EXPECT_TRUE(overwritten == SharedName());
    EXPECT_EQ(kept.text(), "Keep.MADE");
}

// Equality is by identity for the names held once and by text for those past the bound; both must agree with the
// texts.
TEST(SharedNameTest, NamesAreEqualExactlyWhenTheirTextsAre) {
    const SharedName move("GameTurnEvent.MOVE");
    const SharedName end("GameTurnEvent.END");
    std::vector<SharedName> filler;
    for (int i = 0; i < 300; ++i) filler.emplace_back("Fill.UP_" + std::to_string(i));
    const SharedName pastA("Past.NAME"), pastB("Past.NAME"), pastOther("Past.OTHER");
    ASSERT_FALSE(pastA.lasting());
    const struct {
        const SharedName& a;
        const SharedName& b;
        bool equal;
    } cases[] = {
        {move, SharedName(std::string("GameTurnEvent.MOVE")), true},
        {move, end, false},
        {pastA, pastB, true},
        {pastA, pastOther, false},
        {pastA, move, false},
        {SharedName(), SharedName(std::string_view()), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.text() << " / " << c.b.text();
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.text() << " / " << c.a.text();
    }
}

}  // namespace
}  // namespace vesk::foundation
