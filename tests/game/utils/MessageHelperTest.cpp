/*
 * Checks how messages turn into JSON text and back, and which texts are refused. The copy tests go
 * through roundTrip, while the table of bad texts calls the parser directly so that it can read
 * the reason given. The remaining tests cover null input, made-up types and ids, and the
 * encryption helper, which hands its text back as it came.
 */
#include "game/utils/MessageHelper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/domain/GameTurnEvent.hpp"
#include "game/utils/DataTransferEnycription.hpp"
#include "game/utils/GameMessageCreator.hpp"

namespace vesk::game {
namespace {

// Writes the message as JSON and reads it back as a receiver would. The result is null when the
// text is refused, so callers check it before use.
std::shared_ptr<CommunicationMessage> roundTrip(const std::shared_ptr<CommunicationMessage>& message) {
    return MessageHelper::createMessageFromJSON(MessageHelper::convertMessageToJSON(message));
}

TEST(MessageHelperTest, JsonCopyEqualsItsSourceAndIsIndependentOfIt) {
    GameMessageCreator factory("human_user");
    auto source = factory.createCardInfoMessage("ace_club,king_club", "7_diamond,8_diamond");
    // The factory leaves the addressee empty; with one set, a copy that loses this field is
    // noticed.
    source->setReciever("player_1");
    auto copy = roundTrip(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), source->type());
    ASSERT_NE(copy->id(), nullptr);
    EXPECT_EQ(*copy->id(), *source->id());
    EXPECT_EQ(copy->data(), source->data());
    EXPECT_EQ(copy->sender(), source->sender());
    EXPECT_EQ(copy->reciever(), source->reciever());
    // JSON has no way to write NaN as a number, so this shows that a timestamp never set still
    // reads back as unset.
    EXPECT_TRUE(std::isnan(copy->timestamp()));

    // The copy is changed in a plain field and in its payload; the source must keep player_1 and
    // its two cards, which shows that neither is shared.
    copy->setReciever("player_2");
    copy->setData("cardList", "");
    EXPECT_EQ(source->reciever(), "player_1");
    EXPECT_EQ(source->dataValue("cardList"), "ace_club,king_club");
}

TEST(MessageHelperTest, CommandsAndAnswersHaveNoIdBeforeAndAfterACopy) {
    GameMessageCreator factory("human_user");
    for (const auto& message : {factory.createCommandMessage("GameCommand.MAKE_DECISION"),
                                factory.createInfoResponseMessage("GameTurnEvent.END"),
                                factory.createSMSMessage("sveiki")}) {
        // Having no id means a null pointer, not a pointer to empty text.
        EXPECT_FALSE(message->id() != nullptr);
        auto copy = roundTrip(message);
        // A failed ASSERT ends the whole test and not just this pass, so the message is printed to
        // tell which of the three it was.
        ASSERT_NE(copy, nullptr) << message->toString();
        EXPECT_FALSE(copy->id() != nullptr);
        // copyMessage is a second way to copy and must keep the missing id missing as well.
        auto plainCopy = MessageHelper::copyMessage(message.get());
        EXPECT_FALSE(plainCopy->id() != nullptr);
    }
}

// Null input is allowed in both calls: the text form is empty and the copy is null. Empty text is
// itself refused on reading, as the "Empty" row below shows, so a missing message does not come
// back as a blank one.
TEST(MessageHelperTest, NoRecordGivesTheEmptyText) {
    EXPECT_EQ(MessageHelper::convertMessageToJSON(nullptr), "");
    EXPECT_EQ(MessageHelper::copyMessage(nullptr), nullptr);
}

TEST(MessageHelperTest, TextsComeThroughUnchangedWhateverTheirCharacters) {
    GameMessageCreator factory("human_user");
    // The quotes, the backslash and the line break need escaping in JSON, and the accented and
    // Cyrillic letters take more than one byte in UTF-8. {USER_ID} and $& look like marks for text
    // replacement and must come through as plain characters.
    const std::string line = "Čau \"draugi\", \\ {USER_ID} \n ёж $&";
    auto copy = roundTrip(factory.createSMSMessage(line));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dataValue("txt"), line);
}

// One text that must be refused. `text` is a std::string because some rows are put together at run
// time, such as a cut-off or an oversized message.
struct RefusedCase {
    const char* name;
    std::string text;
    const char* reasonPart;  // a piece of the diagnostic that names the fault
};

class RefusedTextTest : public ::testing::TestWithParam<RefusedCase> {};

// Puts each text through both ways of reading: parseMessage returns null and explains itself in
// `reason`, while createMessageFromJSON returns null and reports on stderr.
TEST_P(RefusedTextTest, IsRefusedWithAReason) {
    const auto& c = GetParam();
    std::string reason;
    EXPECT_EQ(MessageHelper::parseMessage(c.text, reason), nullptr);
    EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    ::testing::internal::CaptureStderr();
    // Only this call runs while stderr is captured, so the text checked below comes from it and
    // not from parseMessage.
    EXPECT_EQ(MessageHelper::createMessageFromJSON(c.text), nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("refused a peer message"), std::string::npos) << err;
}

// The sound message that some rows cut short or add to. A later test reads it whole, which shows
// that those rows are refused for the damage alone.
const std::string kGood =
    R"({"id":null,"type":"MessageType.COMMAND","timestamp":null,"sender":"p","reciever":"q",)"
    R"("data":{"command":"GameCommand.DEAL"}})";

// Most rows break one thing, so the reason can be tied to it. "Huge" wraps MAX_JSON_SIZE letters
// in 11 more characters and so passes the limit by 11 bytes. "DeeplyNested" has matching brackets,
// which leaves its depth as the fault, and "NestedPayload" is already too deep with a third object
// inside "data". In "MoveWithWrongState" the id says MOVE but the state says END.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTextTest,
    ::testing::Values(
        RefusedCase{"Empty", "", "not well-formed"},
        RefusedCase{"Truncated", kGood.substr(0, kGood.size() / 2), "not well-formed"},
        RefusedCase{"TrailingGarbage", kGood + "}", "not well-formed"},
        RefusedCase{"NotAnObject", "[1,2,3]", "not a JSON object"},
        RefusedCase{"Number", "42", "not a JSON object"},
        RefusedCase{"Huge", "{\"type\":\"" + std::string(MessageHelper::MAX_JSON_SIZE, 'x') + "\"}", "bytes long"},
        RefusedCase{"DeeplyNested", std::string(5000, '[') + std::string(5000, ']'), "deeper"},
        RefusedCase{"NestedPayload", R"({"type":"MessageType.COMMAND","data":{"command":{"a":"b"}}})", "deeper"},
        RefusedCase{"TypeNotText", R"({"type":7,"data":{"command":"GameCommand.DEAL"}})", "\"type\" is not a text"},
        RefusedCase{"SenderNotText", R"({"type":"MessageType.COMMAND","sender":[],"data":{"command":"GameCommand.DEAL"}})",
                    "\"sender\" is not a text"},
        RefusedCase{"IdNotText", R"({"type":"MessageType.INFO_REQUEST","id":3,"data":{}})", "\"id\" is not a text"},
        RefusedCase{"TimestampNotNumber",
                    R"({"type":"MessageType.COMMAND","timestamp":"now","data":{"command":"GameCommand.DEAL"}})",
                    "\"timestamp\" is not a number"},
        RefusedCase{"DataNotObject", R"({"type":"MessageType.COMMAND","data":"GameCommand.DEAL"})",
                    "\"data\" is not an object"},
        RefusedCase{"PayloadNotText", R"({"type":"MessageType.COMMAND","data":{"command":5}})", "is not a text"},
        RefusedCase{"UnknownMember", R"({"type":"MessageType.COMMAND","data":{"command":"GameCommand.DEAL"},"x":1})",
                    "unknown member"},
        RefusedCase{"UnknownType", R"({"type":"MessageType.INFO","data":{}})", "unknown message type"},
        RefusedCase{"UnknownCommand", R"({"type":"MessageType.COMMAND","data":{"command":"GameCommand.CHEAT"}})",
                    "unknown command"},
        RefusedCase{"CommandWithId",
                    R"({"type":"MessageType.COMMAND","id":"GameMessage.GAME_CARDS","data":{"command":"GameCommand.DEAL"}})",
                    "carries an id"},
        RefusedCase{"AnswerToUnknownKind", R"({"type":"MessageType.INFO_RESPONSE","data":{"msgID":"nothing"}})",
                    "unknown kind"},
        RefusedCase{"RequestWithoutId", R"({"type":"MessageType.INFO_REQUEST","data":{"type":"GameMessage.GAME_INITED"}})",
                    "without an id"},
        RefusedCase{"RequestOfUnknownKind", R"({"type":"MessageType.INFO_REQUEST","id":"Cheat","data":{}})",
                    "unknown kind"},
        RefusedCase{"DealWithoutTableCards",
                    R"({"type":"MessageType.INFO_REQUEST","id":"GameMessage.GAME_CARDS",)"
                    R"("data":{"type":"GameMessage.GAME_CARDS","cardList":"ace_club"}})",
                    "without \"tableCards\""},
        RefusedCase{"MoveWithWrongState",
                    R"({"type":"MessageType.INFO_REQUEST","id":"GameTurnEvent.MOVE",)"
                    R"("data":{"type":"GameMessage.TURN_STATE","state":"GameTurnEvent.END","cardID":"ace_club"}})",
                    "\"state\" is not"},
        RefusedCase{"UnknownBid",
                    R"({"type":"MessageType.INFO_REQUEST","id":"GameMessage.ROUND_DECISION",)"
                    R"("data":{"type":"GameMessage.ROUND_DECISION","decision":"take_all"}})",
                    "unknown bid"},
        RefusedCase{"InvalidUtf8", "{\"type\":\"\xff\xfe\"}", "not well-formed"}),
    [](const auto& p) { return std::string(p.param.name); });

// The counterpart of the refusals: the text gives null for both the id and the timestamp, and it
// is still accepted.
TEST(MessageHelperTest, AWellFormedTextFromAnotherPeerIsRead) {
    std::string reason;
    auto message = MessageHelper::parseMessage(kGood, reason);
    ASSERT_NE(message, nullptr) << reason;
    EXPECT_EQ(message->type(), "MessageType.COMMAND");
    EXPECT_EQ(message->sender(), "p");
    EXPECT_EQ(message->reciever(), "q");
    EXPECT_EQ(message->dataValue("command"), "GameCommand.DEAL");
}

// Types and kinds are held once for all messages; a peer that makes up new ones for ever gets each kept all the
// same, in its message and in every copy.
TEST(MessageHelperTest, MadeUpTypesAndKindsAreEachKeptPastAnyBound) {
    // The copies are all kept until the second loop, so the first types and ids are checked after
    // 999 later ones have been added. Checking inside the first loop would miss an early entry
    // being lost or replaced.
    std::vector<std::shared_ptr<CommunicationMessage>> copies;
    for (int i = 0; i < 1000; ++i) {
        // This message is destroyed at the end of each pass, so the copy must stay good without
        // its source.
        CommunicationMessage message;
        message.setType("MessageType.MADE_UP_" + std::to_string(i));
        message.setId("Kind.MADE_UP_" + std::to_string(i));
        copies.push_back(MessageHelper::copyMessage(&message));
    }
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(copies[i]->type(), "MessageType.MADE_UP_" + std::to_string(i));
        ASSERT_NE(copies[i]->id(), nullptr);
        EXPECT_EQ(*copies[i]->id(), "Kind.MADE_UP_" + std::to_string(i));
    }
    // A new message has an empty type but a null id. After an id is set and cleared the pointer is
    // null again, not a pointer to empty text.
    CommunicationMessage plain;
    EXPECT_EQ(plain.type(), "");
    EXPECT_EQ(plain.id(), nullptr);
    plain.setId(GameTurnEvent::MOVE);
    plain.clearId();
    EXPECT_EQ(plain.id(), nullptr);
}

// Both directions must return exactly what they are given; the text with a blank at each end would
// show any trimming.
TEST(DataTransferEnycriptionTest, PassesTextsThroughUnchanged) {
    for (const std::string text : {"", "ace_club,10_spade", " x "}) {
        EXPECT_EQ(DataTransferEnycription::enycript(text), text);
        EXPECT_EQ(DataTransferEnycription::decrypt(text), text);
    }
}

}  // namespace
}  // namespace vesk::game
