#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <string>

#include "platform/core/Data.hpp"

namespace vesk::platform {
namespace {

// Wider than the buffer, so it is boxed.
struct Wide {
    std::array<double, 8> values{};
    std::shared_ptr<int> held;
};

// Its move may throw, so it is boxed whatever its size.
struct ThrowingMove {
    ThrowingMove() = default;
    ThrowingMove(const ThrowingMove&) = default;
    ThrowingMove(ThrowingMove&&) noexcept(false) {}
    std::string text = "kept";
};

// Whether `data` keeps the value inside itself rather than on the heap.
template <class T>
bool inPlace(const Data& data) {
    const auto* at = reinterpret_cast<const unsigned char*>(dataCast<T>(&data));
    const auto* self = reinterpret_cast<const unsigned char*>(&data);
    return at >= self && at < self + sizeof(Data);
}

TEST(DataTest, HoldsOneValueOfOneTypeAndAnswersNothingForAnother) {
    const Data empty;
    EXPECT_FALSE(empty.has_value());
    EXPECT_EQ(empty.type(), typeid(void));
    EXPECT_EQ(dataCast<int>(&empty), nullptr);

    const Data number = 3;
    EXPECT_EQ(number.type(), typeid(int));
    ASSERT_NE(dataCast<int>(&number), nullptr);
    EXPECT_EQ(*dataCast<int>(&number), 3);
    EXPECT_EQ(dataCast<double>(&number), nullptr);  // no conversions, as with std::any
    EXPECT_EQ(dataCast<long>(&number), nullptr);

    const Data text = std::string("GameTurnEvent.MOVE");
    EXPECT_EQ(dataCast<std::string>(text), "GameTurnEvent.MOVE");
    EXPECT_THROW(dataCast<int>(text), std::bad_any_cast);
    EXPECT_EQ(dataCast<std::string>(static_cast<const Data*>(nullptr)), nullptr);
}

TEST(DataTest, TheValuesADispatchCarriesAreHeldInPlaceAndWiderOnesBoxed) {
    EXPECT_TRUE(inPlace<std::string>(Data(std::string(40, 'x'))));
    EXPECT_TRUE(inPlace<std::shared_ptr<int>>(Data(std::make_shared<int>(1))));
    EXPECT_TRUE(inPlace<double>(Data(2.5)));
    EXPECT_FALSE(inPlace<Wide>(Data(Wide{})));
    EXPECT_FALSE(inPlace<ThrowingMove>(Data(ThrowingMove{})));
}

TEST(DataTest, CopiesAreIndependentMovesEmptyTheSourceAndEveryValueIsReleasedOnce) {
    const auto counted = std::make_shared<int>(7);
    // In place and boxed, the held shared_ptr counts each live copy exactly once.
    for (const bool boxed : {false, true}) {
        SCOPED_TRACE(boxed ? "boxed" : "in place");
        {
            Data a = boxed ? Data(Wide{{}, counted}) : Data(counted);
            EXPECT_EQ(counted.use_count(), 2);
            Data b = a;
            EXPECT_EQ(counted.use_count(), 3);
            Data c = std::move(a);
            EXPECT_FALSE(a.has_value());  // NOLINT(bugprone-use-after-move): a moved-from Data is empty
            EXPECT_EQ(counted.use_count(), 3);
            c = b;  // copy over a held value releases the old one
            EXPECT_EQ(counted.use_count(), 3);
            b = 1;
            EXPECT_EQ(counted.use_count(), 2);
            c.reset();
            EXPECT_EQ(counted.use_count(), 1);
            c = std::move(b);
            EXPECT_EQ(dataCast<int>(c), 1);
        }
        EXPECT_EQ(counted.use_count(), 1);
    }

    Data text = std::string("SEAT_FIRST_PLAYER_POSITION");
    Data copy = text;
    *dataCast<std::string>(&copy) += "!";
    EXPECT_EQ(dataCast<std::string>(text), "SEAT_FIRST_PLAYER_POSITION");
    Data boxed = ThrowingMove{};
    Data moved = std::move(boxed);
    EXPECT_EQ(dataCast<ThrowingMove>(&moved)->text, "kept");
}

TEST(DataTest, AConstantTextIsReadInPlaceAndCopiedOnlyWhenWritten) {
    static const std::string seat = "PlayerPositions.SECOND";  // longer than a string's inline buffer
    const Data held = Data::constantText(seat);
    Data copy = held;
    Data moved = std::move(copy);
    for (const Data* data : {&held, static_cast<const Data*>(&moved)}) {
        EXPECT_EQ(data->type(), typeid(std::string));
        ASSERT_NE(dataCast<std::string>(data), nullptr);
        EXPECT_EQ(dataCast<std::string>(data), &seat) << "read where it is, not copied";
        EXPECT_EQ(dataCast<int>(data), nullptr);
    }
    EXPECT_EQ(dataCast<std::string>(held), seat);
    // A writable view is the data's own text: the constant stays as it is.
    std::string* own = dataCast<std::string>(&moved);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &seat);
    *own += " changed";
    EXPECT_EQ(seat, "PlayerPositions.SECOND");
    EXPECT_EQ(*dataCast<std::string>(&moved), "PlayerPositions.SECOND changed");
    EXPECT_EQ(dataCast<std::string>(&held), &seat);
}

}  // namespace
}  // namespace vesk::platform
