/*
 * Checks that KnownIds::find turns an id into the address of the equal constant among the
 * candidates given, or into nullptr when none of them matches.
 */
#include "game/domain/KnownIds.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"

namespace vesk::game {
namespace {

const std::string* findAmongThree(const std::string& id) {
    // The candidates are passed as addresses, so a result can be compared with a constant by
    // pointer.
    return KnownIds::find(id, {&GameManagerEvent::MAKE_MOVE, &GameManagerEvent::ADD_CARD_TO_TABLE,
                               &GameTurnEvent::END});
}

TEST(KnownIdsTest, AnIdIsFoundAsItsConstantWhetherItIsTheConstantOrACopy) {
    const std::string copy = GameManagerEvent::ADD_CARD_TO_TABLE;
    struct Row {
        // A reference, so rows naming a constant pass the constant itself and only the copy row
        // depends on matching text.
        const std::string& id;
        const std::string* expected;
    };
    const std::string other = "GameManagerEvent.MAKE_MOVES";
    const std::string empty;
    const Row rows[] = {
        {GameManagerEvent::MAKE_MOVE, &GameManagerEvent::MAKE_MOVE},
        {GameTurnEvent::END, &GameTurnEvent::END},
        {copy, &GameManagerEvent::ADD_CARD_TO_TABLE},  // a copy is found by its text
        {GameManagerEvent::MAKE_DECISION, nullptr},    // a constant not asked for
        {other, nullptr},                              // a longer text with the same start
        {empty, nullptr},
    };
    for (const auto& row : rows) EXPECT_EQ(findAmongThree(row.id), row.expected) << row.id;
}

}  // namespace
}  // namespace vesk::game
