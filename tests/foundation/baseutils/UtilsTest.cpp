/*
 * Checks the small helpers of the base utilities, mostly by running inputs with known answers
 * through them: colour, time and tag texts, blanks, arithmetic, shuffling, pooling and path
 * drawing. The random helpers take their draws from an installed source and not from an argument,
 * so tests that depend on chance first put a seeded or scripted source in place through
 * RandomScope. The drawing test hands a PathLog to the code in place of a real surface and
 * compares the calls it receives as text.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/baseutils/ColorHelper.hpp"
#include "foundation/baseutils/Draw.hpp"
#include "foundation/baseutils/ExtendedMath.hpp"
#include "foundation/baseutils/Geometry.hpp"
#include "foundation/baseutils/Pool.hpp"
#include "foundation/baseutils/Sorting.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/baseutils/TimeDateFormater.hpp"
#include "platform/core/Random.hpp"

namespace vesk::foundation {
namespace {

// Installs a random source for one test and puts the old one back.
class RandomScope {
public:
    // install() hands back the source it replaces, and the destructor installs that one again.
    // This also happens when an ASSERT leaves the test early, so later tests don't inherit the
    // seeded draws.
    explicit RandomScope(std::shared_ptr<platform::Random> source) : old_(platform::Random::install(std::move(source))) {}
    ~RandomScope() { platform::Random::install(old_); }

private:
    std::shared_ptr<platform::Random> old_;
};

TEST(ColorHelperTest, ConvertColorToUint) {
    // Only "#", "0x" or "0X" at the very start opens a number, read as hex: "#10" is 16, while
    // "12" and " #10" give 0. Digits beyond eight push the high ones out and leave the low 32
    // bits, so "#123456789" becomes 0x23456789.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"#10", 16},         {"0x1F", 31},       {"0X1f", 31},   {"red", 0},         {"#xyz", 0},
        {"#fff", 0xFFF},     {"#FF8800", 0xFF8800}, {"#", 0},    {"", 0},            {"0x", 0},
        {"#1FFFFFFFF", 0xFFFFFFFF}, {"#123456789", 0x23456789}, {"12", 0}, {" #10", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ColorHelper::convertColorToUINT(text), value) << text;
}

TEST(TimeDateFormaterTest, SecondsToTime) {
    // Hours don't wrap into days: 360000 / 3600 gives "100:00:00". Two digits are a minimum width,
    // not a limit.
    const std::pair<unsigned int, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {360000, "100:00:00"}, {86399, "23:59:59"}};
    for (const auto& [sec, text] : cases) EXPECT_EQ(TimeDateFormater::secondsToTime(sec), text) << sec;
    EXPECT_EQ(TimeDateFormater::addZeroToDate(7), "07");
    EXPECT_EQ(TimeDateFormater::addZeroToDate(10), "10");
}

TEST(StringHelperTest, ReplaceTag) {
    // The tag matches in any letter case, at every occurrence, but only with both braces around
    // it. The replacement goes in as plain text: "$&" has no pattern meaning, and a replacement
    // that contains the tag itself is not searched again, which could otherwise go on without end.
    const struct {
        const char* source;
        const char* tag;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"{USER_ID} deals", "USER_ID", "Player", "Player deals"},
        {"{user_id} and {User_Id}", "USER_ID", "Anna", "Anna and Anna"},
        {"no tag here", "USER_ID", "X", "no tag here"},
        {"", "USER_ID", "X", ""},
        {"{USER_ID} wins", "USER_ID", "$&", "$& wins"},
        {"{USER_ID}!", "USER_ID", "{USER_ID}", "{USER_ID}!"},
        {"{LEADER_ID} leads {USER_ID}", "LEADER_ID", "Ivo", "Ivo leads {USER_ID}"},
        {"USER_ID {USER_ID", "USER_ID", "X", "USER_ID {USER_ID"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHelper::replaceTag(c.source, c.tag, c.replacement), c.result) << c.source;
}

TEST(StringHelperTest, TrimKeepsIdsWithoutBlanksUnchanged) {
    for (const char* id : {"hearts", "c_7", "", "a,b"}) EXPECT_EQ(StringHelper::trim(id), id);
    EXPECT_EQ(StringHelper::trim("  spade \t"), "spade");
    // Every ASCII blank goes at either end; DEL and bytes past ASCII are no blanks in the C locale.
    EXPECT_EQ(StringHelper::trimmed("\n\r\v\f\t 9_club\f\v\r\n\t "), "9_club");
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and the 9 of "9_club" is one.
    EXPECT_EQ(StringHelper::trimmed("\x7f" "9_club\xa0"), "\x7f" "9_club\xa0");
    EXPECT_EQ(StringHelper::trimmed(" \t\n"), "");
    // "!" and "~" are the first and last printable ASCII characters after the space, so a blank
    // test that is off by one at either end shows here.
    EXPECT_EQ(StringHelper::trimmed("!~"), "!~");
    EXPECT_EQ(StringHelper::trimLeft("  a "), "a ");
    EXPECT_EQ(StringHelper::trimRight("  a "), "  a");
}

TEST(ExtendedMathTest, ClampAndSign) {
    EXPECT_EQ(ExtendedMath::clamp(5, 0, 3), 3);
    EXPECT_EQ(ExtendedMath::clamp(-1, 0, 3), 0);
    EXPECT_EQ(ExtendedMath::clamp(2, 0, 3), 2);
    // With the bounds crossed the lower one wins: min(2, 3) is 2, then max(2, 5) is 5. Applying
    // the bounds in the other order would give 3.
    EXPECT_EQ(ExtendedMath::clamp(2, 5, 3), 5);
    EXPECT_EQ(ExtendedMath::getSign(-0.5), -1);
    EXPECT_EQ(ExtendedMath::getSign(0), 0);
    EXPECT_EQ(ExtendedMath::getSign(2), 1);
    // NaN is neither below nor above zero, so it falls through to 0.
    EXPECT_EQ(ExtendedMath::getSign(std::nan("")), 0);
    EXPECT_EQ(ExtendedMath::abs(-3), 3);
    EXPECT_NEAR(Geometry::degreeToRadions(180), Geometry::PI, 1e-12);
    EXPECT_NEAR(Geometry::radianToDegree(Geometry::PI / 2), 90, 1e-12);
    struct P {
        double x, y;
    };
    EXPECT_NEAR(Geometry::degreeBetweenTwoPoints(P{0, 0}, P{0, 1}), 90, 1e-12);
}

TEST(ExtendedMathTest, RandomInRangeIsUniformOverBothBounds) {
    // A fixed seed makes the counts the same in every run, so the tolerance below can't fail by
    // chance.
    RandomScope scope(std::make_shared<platform::SeededRandom>(42));
    EXPECT_EQ(ExtendedMath::randomInRange(0, 0), 0);
    std::map<int, int> seen;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++seen[ExtendedMath::randomInRange(3, 0)];
    ASSERT_EQ(seen.size(), 4u);  // 0 included
    for (const auto& [value, n] : seen) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 3);
        // Four values share 30000 draws, so each is expected 7500 times, give or take 750.
        // Rounding to the nearest value would give 0 and 3 only half their share and fail.
        EXPECT_NEAR(n, draws / 4, draws / 40) << value;
    }
}

TEST(ExtendedMathTest, RandomInRangeEdgesWithScriptedDraws) {
    // Each call uses up one draw, in this order. The last one shows the even split over four
    // values: 2 + floor(0.5 * 4) = 4.
    RandomScope scope(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0, 0.999999, 0.5}));
    EXPECT_EQ(ExtendedMath::randomInRange(5, 2), 2);
    EXPECT_EQ(ExtendedMath::randomInRange(5, 2), 5);
    EXPECT_EQ(ExtendedMath::randomInRange(2, 5), 4);  // bounds given the other way round
}

TEST(SortingTest, ShuffleSpreadsEvenlyAndKeepsTheList) {
    RandomScope scope(std::make_shared<platform::SeededRandom>(7));
    std::vector<int> empty;
    Sorting::fischerYatesSort(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{1};
    Sorting::fischerYatesSort(one);
    EXPECT_EQ(one, std::vector<int>{1});

    std::map<std::vector<int>, int> orders;
    const int runs = 60000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> list{1, 2, 3};
        // The address is kept to show that the shuffle works in place and doesn't swap in another
        // buffer.
        const int* data = list.data();
        Sorting::fischerYatesSort(list);
        ASSERT_EQ(list.data(), data);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    // Each of the 3! orders should come up 10000 times, within 1000. Swapping every place with any
    // of the three would spread 27 equal paths over 6 orders, giving about 8889 or 11111, and so
    // fail.
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, runs / 6, runs / 60);
}

TEST(SortingTest, ShuffleFollowsTheDrawsFromTheFront) {
    // Draws 0.9, 0.0, x: i=0 takes j=2, i=1 keeps, i=2 keeps.
    RandomScope scope(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.9, 0.0, 0.0}));
    std::vector<std::string> list{"a", "b", "c"};
    // floor(0.9 * 3) is 2, so "a" and "c" change places; the zeros then pick the current place
    // itself.
    Sorting::fischerYatesSort(list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(PoolTest, LastInFirstOut) {
    struct Item {
        int n = 0;
    };
    Pool<Item> pool;
    pool.returnItem(std::make_shared<Item>());  // before init: nothing
    EXPECT_EQ(pool.getItem(), nullptr);
    pool.init(10);
    std::vector<std::shared_ptr<Item>> taken;
    for (int i = 0; i < 10; ++i) taken.push_back(pool.getItem());
    for (const auto& t : taken) EXPECT_NE(t, nullptr);
    // An emptied pool gives null and makes no further item, so callers must expect null.
    EXPECT_EQ(pool.getItem(), nullptr);
    pool.returnItem(taken[3]);
    EXPECT_EQ(pool.getItem(), taken[3]);
}

// Records the path calls as text.
class PathLog : public IDrawSurface {
public:
    std::vector<std::string> calls;
    void moveTo(double x, double y) override { calls.push_back("M" + str(x) + "," + str(y)); }
    void lineTo(double x, double y) override { calls.push_back("L" + str(x) + "," + str(y)); }
    void curveTo(double cx, double cy, double ax, double ay) override {
        calls.push_back("C" + str(cx) + "," + str(cy) + " " + str(ax) + "," + str(ay));
    }

private:
    // The cast drops the fraction, so expectations built on this log need whole coordinates.
    static std::string str(double v) { return std::to_string(static_cast<int>(v)); }
};

TEST(DrawTest, RoundedRectRadii) {
    // A radius is capped at half the shorter side, here 20 / 2 = 10. Corners without a radius of
    // their own take the last one given, so {4, 8} becomes 4, 8, 8, 8. A negative radius counts as
    // 0, and so does an empty list.
    EXPECT_EQ(Draw::cornerRadii(40, 20, {30}), (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(Draw::cornerRadii(40, 20, {4, 8}), (std::vector<int>{4, 8, 8, 8}));
    EXPECT_EQ(Draw::cornerRadii(21, 10, {9.7, -3}), (std::vector<int>{5, 0, 0, 0}));
    EXPECT_EQ(Draw::cornerRadii(40, 20, {}), (std::vector<int>{0, 0, 0, 0}));
    PathLog none;
    Draw::drawRoundedRect(none, 0, 20, {4});
    Draw::drawRect(none, 10, 0);
    EXPECT_TRUE(none.calls.empty());
    PathLog path;
    Draw::drawRoundedRect(path, 40, 20, {4, 8}, 1, 2);
    // With the offset 1,2 the right edge is at 41 and the bottom at 22. The path starts below the
    // top left corner at 2 + 4 = 6 and runs clockwise, with each curve's control point on the
    // corner itself. The top line stops at 41 - 8 = 33, and the last line returns to the start.
    EXPECT_EQ(path.calls, (std::vector<std::string>{"M1,6", "C1,2 5,2", "L33,2", "C41,2 41,10", "L41,14", "C41,22 33,22",
                                                    "L9,22", "C1,22 1,14", "L1,6"}));
}

}  // namespace
}  // namespace vesk::foundation
