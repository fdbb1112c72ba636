// A listener's switch on an event id must see the one copy and any copy of an id alike, and nothing else.

#include "bot/EventIds.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"

namespace vesk::bot {
namespace {

using game::GameManagerEvent;

constexpr std::array<const std::string*, 3> IDS = {&GameManagerEvent::ADD_CARD_TO_TABLE, &GameManagerEvent::MAKE_MOVE,
                                                   &game::GameTurnEvent::END};

TEST(EventIdsTest, FindsAnIdByItsOneCopyOrByItsText) {
    for (std::size_t i = 0; i < IDS.size(); ++i) {
        EXPECT_EQ(placeOfId(*IDS[i], IDS), i) << *IDS[i];
        const std::string copy = *IDS[i];  // made elsewhere: another address, the same text
        EXPECT_EQ(placeOfId(copy, IDS), i) << copy;
    }
}

TEST(EventIdsTest, AnyOtherIdIsNone) {
    for (const std::string& other : {GameManagerEvent::MAKE_DECISION, std::string(), std::string("GameTurnEvent.EN"),
                                     std::string("GameTurnEvent.END ")}) {
        EXPECT_EQ(placeOfId(other, IDS), IDS.size()) << '"' << other << '"';
    }
}

}  // namespace
}  // namespace vesk::bot
