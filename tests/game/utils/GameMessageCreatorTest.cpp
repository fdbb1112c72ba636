/*
 * Runs each row of a table of factory calls through one test body, which compares every field of
 * the built message with the row and then has MessageHelper validate it. A separate test makes two
 * equal commands and changes one, to show that messages do not share their payload.
 */
#include "game/utils/GameMessageCreator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <cmath>
#include <string>

#include "game/support/TestDeck.hpp"
#include "game/utils/MessageHelper.hpp"

namespace vesk::game {
namespace {

using test::TestDeck;
using Data = CommunicationMessage::Data;

// One row of the table: `build` makes the message with the factory the test hands it, and the
// fields after it are the expected values. `name` becomes part of the test's name, so it must be
// unique in the table and hold only letters, digits or underscores. An `id` of nullopt means that
// the message must have none.
struct FactoryCase {
    const char* name;
    std::function<std::shared_ptr<CommunicationMessage>(GameMessageCreator&)> build;
    const char* type;
    std::optional<std::string> id;
    Data data;
};

class FactoryTest : public ::testing::TestWithParam<FactoryCase> {};

// Every message of the factory, field by field.
TEST_P(FactoryTest, BuildsTheMessageOfTheTable) {
    const auto& c = GetParam();
    GameMessageCreator factory;
    factory.setUserID("human_user");
    const auto message = c.build(factory);
    // An ASSERT and not an EXPECT, because the lines below dereference the message.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->type(), c.type);
    // id() returns a pointer that is null when there is no id. Turning it into an optional lets
    // one comparison cover both cases, and compares the text and not the address.
    EXPECT_EQ(message->id() ? std::optional<std::string>(*message->id()) : std::nullopt, c.id);
    // The payload is compared whole, so an entry too many fails just as a missing one does.
    EXPECT_EQ(message->data(), c.data);
    EXPECT_EQ(message->sender(), "human_user");
    // The factory fills in the sender but leaves the addressee empty and the timestamp NaN. NaN is
    // unequal even to itself, so the timestamp needs isnan and not EXPECT_EQ.
    EXPECT_EQ(message->reciever(), "");
    EXPECT_TRUE(std::isnan(message->timestamp()));
    // Whatever the factory builds is accepted when it comes back as text.
    std::string reason;
    EXPECT_TRUE(MessageHelper::isValidMessage(*message, reason)) << reason;
}

// In the rows for turn and round states the id repeats the payload's "state", while "type" names
// the wider kind: TurnMove has the id GameTurnEvent.MOVE and the type GameMessage.TURN_STATE. In
// the other INFO_REQUEST rows the id equals "type". Commands and responses have no id; a response
// names the kind it answers in "msgID", and a chat text travels as a command with its words in
// "txt".
INSTANTIATE_TEST_SUITE_P(
    Messages, FactoryTest,
    ::testing::Values(
        FactoryCase{"CardInfo", [](auto& f) { return f.createCardInfoMessage("ace_club,9_heart", "7_diamond,8_diamond"); },
                    "MessageType.INFO_REQUEST", "GameMessage.GAME_CARDS",
                    Data{{"type", "GameMessage.GAME_CARDS"}, {"cardList", "ace_club,9_heart"},
                         {"tableCards", "7_diamond,8_diamond"}}},
        FactoryCase{"Decision", [](auto& f) { return f.creatDecissionInfoMesage("take_vesk"); },
                    "MessageType.INFO_REQUEST", "GameMessage.ROUND_DECISION",
                    Data{{"type", "GameMessage.ROUND_DECISION"}, {"decision", "take_vesk"}}},
        FactoryCase{"TurnMove", [](auto& f) { return f.creatTurnMoveInfoMessage("10_spade"); },
                    "MessageType.INFO_REQUEST", "GameTurnEvent.MOVE",
                    Data{{"type", "GameMessage.TURN_STATE"}, {"state", "GameTurnEvent.MOVE"}, {"cardID", "10_spade"}}},
        FactoryCase{"TurnEnd", [](auto& f) { return f.creatTurnEndInfoMessage("PlayerPositions.THIRD"); },
                    "MessageType.INFO_REQUEST", "GameTurnEvent.END",
                    Data{{"type", "GameMessage.TURN_STATE"}, {"state", "GameTurnEvent.END"},
                         {"winner", "PlayerPositions.THIRD"}}},
        FactoryCase{"Digging",
                    [](auto& f) {
                        // This deck is gone once `build` returns, while the message lives on to be
                        // checked. The payload holds the cards as joined ids, here
                        // "ace_club,10_spade", and not as records.
                        TestDeck deck;
                        return f.createDiggingMessage(deck.hand({"ace_club", "10_spade"}));
                    },
                    "MessageType.INFO_REQUEST", "GameRoundEvent.DIGGED",
                    Data{{"type", "GameMessage.ROUND_STATE"}, {"state", "GameRoundEvent.DIGGED"},
                         {"cards", "ace_club,10_spade"}}},
        FactoryCase{"DiggingOneCard",
                    [](auto& f) {
                        // One card gives its id with no comma. In the next row an empty list still
                        // gives a "cards" entry, with empty text.
                        TestDeck deck;
                        return f.createDiggingMessage(deck.hand({"9_heart"}));
                    },
                    "MessageType.INFO_REQUEST", "GameRoundEvent.DIGGED",
                    Data{{"type", "GameMessage.ROUND_STATE"}, {"state", "GameRoundEvent.DIGGED"}, {"cards", "9_heart"}}},
        FactoryCase{"DiggingNoCards", [](auto& f) { return f.createDiggingMessage(CardVector{}); },
                    "MessageType.INFO_REQUEST", "GameRoundEvent.DIGGED",
                    Data{{"type", "GameMessage.ROUND_STATE"}, {"state", "GameRoundEvent.DIGGED"}, {"cards", ""}}},
        FactoryCase{"RoundEnd", [](auto& f) { return f.creatRoundEndInfoMessage(); }, "MessageType.INFO_REQUEST",
                    "GameRoundEvent.ENDED", Data{{"type", "GameMessage.ROUND_STATE"}, {"state", "GameRoundEvent.ENDED"}}},
        FactoryCase{"GameInit", [](auto& f) { return f.creatGameInitInfoMessage(); }, "MessageType.INFO_REQUEST",
                    "GameMessage.GAME_INITED", Data{{"type", "GameMessage.GAME_INITED"}}},
        FactoryCase{"UserInit", [](auto& f) { return f.creatUserInitInfoMessage("SINGLE_GAME"); },
                    "MessageType.INFO_REQUEST", "GameConnectionMessage.USER_INIT",
                    Data{{"gameID", "SINGLE_GAME"}, {"type", "GameConnectionMessage.USER_INIT"}}},
        FactoryCase{"Command", [](auto& f) { return f.createCommandMessage("GameCommand.DEAL"); },
                    "MessageType.COMMAND", std::nullopt, Data{{"command", "GameCommand.DEAL"}}},
        FactoryCase{"Response", [](auto& f) { return f.createInfoResponseMessage("GameMessage.GAME_CARDS"); },
                    "MessageType.INFO_RESPONSE", std::nullopt, Data{{"msgID", "GameMessage.GAME_CARDS"}}},
        FactoryCase{"SMS", [](auto& f) { return f.createSMSMessage("labdien"); }, "MessageType.COMMAND",
                    std::nullopt, Data{{"command", "GameCommand.ADD_MESSAGE"}, {"txt", "labdien"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GameMessageCreatorTest, TwoMessagesShareNoPayload) {
    GameMessageCreator factory("player_1");
    auto first = factory.createCommandMessage("GameCommand.MAKE_MOVE");
    auto second = factory.createCommandMessage("GameCommand.MAKE_MOVE");
    // Changed only after both messages exist, so a payload shared between them would show the new
    // text in `second` as well.
    first->setData("command", "changed");
    EXPECT_EQ(second->dataValue("command"), "GameCommand.MAKE_MOVE");
    // Here the sender comes from the constructor, where the table test uses setUserID.
    EXPECT_EQ(first->sender(), "player_1");
}

}  // namespace
}  // namespace vesk::game
