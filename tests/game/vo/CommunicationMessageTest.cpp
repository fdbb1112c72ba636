/*
 * Checks that message copies do not affect each other and that a cleared message equals a new one
 * and can be filled again. Both tests start from one filled sample and compare messages mostly
 * through their text form.
 */
#include "game/vo/CommunicationMessage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vesk::game {
namespace {

CommunicationMessage sample() {
    CommunicationMessage msg;
    msg.setType("MessageType.INFO_REQUEST");
    msg.setId("GameTurnEvent.MOVE");
    msg.setSender("player_1");
    msg.setReciever("player_2");
    msg.setData("cardID", "ace_club");
    msg.setName("type", "GameMessage.TURN_STATE");
    return msg;
}

// Copies share what they read until one is changed: every change, on either side, leaves the other as it was.
TEST(CommunicationMessageTest, ACopyIsIndependentOfItsSourceWhicheverSideChanges) {
    // Each entry makes one change to a message; `what` names it when a check fails. "the payload"
    // writes through the reference that `data()` returns, so handing out that reference must
    // already part the copy from its source.
    const struct {
        const char* what;
        std::function<void(CommunicationMessage&)> change;
    } cases[] = {
        {"type", [](CommunicationMessage& m) { m.setType("MessageType.COMMAND"); }},
        {"kind", [](CommunicationMessage& m) { m.clearId(); }},
        {"sender", [](CommunicationMessage& m) { m.setSender("player_2"); }},
        {"addressee", [](CommunicationMessage& m) { m.setReciever("human_user"); }},
        {"timestamp", [](CommunicationMessage& m) { m.setTimestamp(5.0); }},
        {"a member", [](CommunicationMessage& m) { m.setData("cardID", "forged"); }},
        {"a new member", [](CommunicationMessage& m) { m.setName("state", "GameTurnEvent.MOVE"); }},
        {"the payload", [](CommunicationMessage& m) { m.data() = {{"x", "y"}}; }},
        {"emptied", [](CommunicationMessage& m) { m.clear(); }},
    };
    const std::string expected = sample().toString();
    for (const auto& c : cases) {
        // New messages for every case, so no change carries over into the next one.
        CommunicationMessage source = sample();
        CommunicationMessage copy = source;
        c.change(copy);
        EXPECT_EQ(source.toString(), expected) << "changing the copy's " << c.what;
        // Makes sure that the change took effect; without it, an untouched source would prove
        // nothing.
        EXPECT_NE(copy.toString(), expected) << c.what;

        CommunicationMessage other = sample();
        const CommunicationMessage kept = other;
        c.change(other);
        EXPECT_EQ(kept.toString(), expected) << "changing the source's " << c.what;
    }
}

TEST(CommunicationMessageTest, AnEmptiedMessageReadsAsANewOne) {
    CommunicationMessage msg = sample();
    msg.clear();
    EXPECT_EQ(msg.toString(), CommunicationMessage().toString());
    // A cleared message has no id at all: the result is a null pointer, not an empty text.
    EXPECT_EQ(msg.id(), nullptr);
    EXPECT_TRUE(msg.data().empty());
    // Its storage serves the next message.
    msg.setData("msgID", "GameTurnEvent.END");
    EXPECT_EQ(msg.dataValue("msgID"), "GameTurnEvent.END");
    // Exactly one member: the sample's cardID and type must not come back when the storage is used
    // again.
    EXPECT_EQ(msg.data().size(), 1u);
}

}  // namespace
}  // namespace vesk::game
