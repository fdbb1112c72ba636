#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/baseutils/KeyPairVO.hpp"

namespace vesk::foundation {
namespace {

struct Record {
    int n = 0;
};
using RecordPtr = std::shared_ptr<Record>;

// A pair reused for value after value must hold each one as if it were new, and let the old one go.
TEST(KeyPairValue, AssignedValuesReplaceTheOldOneOfAnyType) {
    const auto first = std::make_shared<Record>(Record{1});
    const auto second = std::make_shared<Record>(Record{2});
    KeyPairVO pair("seat", first);
    pair.assignValue(second);
    ASSERT_NE(pair.valueAs<RecordPtr>(), nullptr);
    EXPECT_EQ(*pair.valueAs<RecordPtr>(), second);
    EXPECT_EQ(first.use_count(), 1);  // the pair let the first record go
    EXPECT_EQ(second.use_count(), 2);
    // A value of another type replaces the record.
    pair.assignValue(std::string("pass"));
    EXPECT_EQ(pair.valueAs<RecordPtr>(), nullptr);
    ASSERT_NE(pair.valueAs<std::string>(), nullptr);
    EXPECT_EQ(*pair.valueAs<std::string>(), "pass");
    EXPECT_EQ(second.use_count(), 1);
    // A constant text is read as a text and assigned over as one.
    static const std::string constant = "constant";
    pair.setValue(platform::Data::constantText(constant));
    pair.assignValue(std::string("bid"));
    EXPECT_EQ(*pair.valueAs<std::string>(), "bid");
    EXPECT_EQ(constant, "constant");
    pair.assignValue(7);
    EXPECT_EQ(*pair.valueAs<int>(), 7);
    EXPECT_EQ(pair.valueAs<std::string>(), nullptr);
}

TEST(KeyPairValue, TakingTheValueMovesItOutAndKeepsTheTypeEmpty) {
    const auto record = std::make_shared<Record>(Record{3});
    KeyPairVO pair("seat", record);
    const RecordPtr taken = pair.takeValue<RecordPtr>();
    EXPECT_EQ(taken, record);
    EXPECT_EQ(record.use_count(), 2);  // here and in `taken`, no longer in the pair
    ASSERT_NE(pair.valueAs<RecordPtr>(), nullptr);
    EXPECT_EQ(*pair.valueAs<RecordPtr>(), nullptr);
    // Asked for another type, it gives an empty one and leaves the value.
    KeyPairVO text("seat", std::string("held"));
    EXPECT_EQ(text.takeValue<RecordPtr>(), nullptr);
    EXPECT_EQ(text.takeValue<int>(), 0);
    EXPECT_EQ(*text.valueAs<std::string>(), "held");
}

// A pair given another id, a constant or a text, reads as that id alone.
TEST(KeyPairValue, AReusedPairTakesTheIdItIsGiven) {
    static const std::string constant = "KeyPairValue.SEAT";
    KeyPairVO pair("a text id", 1);
    pair.setId(KeyPairVO::ConstantId{constant});
    EXPECT_EQ(&pair.id(), &constant);  // held by its address
    pair.setId(std::string("another"));
    EXPECT_EQ(pair.id(), "another");
    EXPECT_NE(&pair.id(), &constant);
    pair.setId(KeyPairVO::ConstantId{constant});
    EXPECT_EQ(pair.id(), constant);
    EXPECT_EQ(*pair.valueAs<int>(), 1);  // the value stays
}

}  // namespace
}  // namespace vesk::foundation
