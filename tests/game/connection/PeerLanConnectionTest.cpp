/*
 * Tests the LAN transport over an in-memory datagram hub and a hand-driven clock, so no real
 * network or waiting is involved. A transport connects, joins its group and then exchanges
 * messages as JSON. Members find each other and receive payloads only when the clock is advanced
 * and the groups are pumped, which run() does. The tests follow the events each transport raises,
 * check which incoming payloads are dropped, and cover failed connections, leaving and
 * destruction.
 */
#include "game/connection/PeerLanConnection.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/connection/GameConnectionEvent.hpp"
#include "game/utils/MessageHelper.hpp"
#include "platform/net/MemoryDatagramHub.hpp"
#include "platform/support/PeerMesh.hpp"

namespace vesk::game {
namespace {

using platform::PeerEnvelope;

// ---- fixtures ----------------------------------------------------------------------------------------------

// A link that cannot join its group (no multicast route, the port taken).
class RefusingLink : public platform::IDatagramLink {
public:
    // Refuses with a reason, which drives the transport down its CONNECTION_FAILED path.
    bool open(const platform::Endpoint&, std::string& error) override {
        error = "no route to the group";
        return false;
    }
    bool sendToGroup(const std::string&) override { return false; }
    bool sendTo(const platform::Endpoint&, const std::string&) override { return false; }
    std::optional<platform::Datagram> receive() override { return std::nullopt; }
    void close() override {}
};

// A chat command as a seat sends it.
std::shared_ptr<CommunicationMessage> chatLine(const std::string& text) {
    auto msg = std::make_shared<CommunicationMessage>();
    msg->setType("MessageType.COMMAND");
    msg->setData("command", "GameCommand.ADD_MESSAGE");
    msg->setData("txt", text);
    // A fraction that binary floating point holds exactly, so the value can be compared with plain
    // equality after the trip through JSON.
    msg->setTimestamp(1234.5);
    return msg;
}

// Each transport from make() gets its own event log, numbered in order of creation, while received
// gathers the messages of all of them.
class PeerLanConnectionTest : public ::testing::Test {
protected:
    // A transport on the hub (or on refusing links), recording what it raises as "<id> <address or txt>".
    std::shared_ptr<PeerLanConnection> make(std::uint64_t peerId, bool refuse = false) {
        // Copied into the link factory below, so the hub lives as long as a connection may still
        // ask for a link.
        auto hub = hub_;
        auto net = std::make_shared<platform::PeerNetConnection>(
            [hub, refuse]() -> std::unique_ptr<platform::IDatagramLink> {
                if (refuse) return std::make_unique<RefusingLink>();
                return hub->makeLink();
            },
            clock, peerId);
        auto lan = std::make_shared<PeerLanConnection>(PeerLanConnection::GROUP_NAME,
                                                       platform::PeerNetConnection::SERVERLESS, net);
        // The log sits behind a unique_ptr because the listener keeps a raw pointer to it; the
        // vector of logs may move its elements as it grows, but the log itself stays put.
        auto& log = logs_.emplace_back(std::make_unique<std::vector<std::string>>());
        auto* record = log.get();
        lan->dispatcher()->add("record", [record](const std::string& id, platform::Object*, const platform::Data& d) {
            // Keeps what follows the first dot. An id without a dot stays whole, since npos + 1
            // wraps round to 0.
            std::string what = id.substr(id.find('.') + 1);
            if (const auto* text = dataCast<std::string>(&d)) what += " " + *text;
            if (const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&d)) {
                what += " " + (*msg)->dataValue("txt");
                received.push_back(*msg);
            }
            record->push_back(what);
        });
        return lan;
    }
    std::vector<std::string>& log(std::size_t i) { return *logs_[i]; }

    // Moves the clock on, pumping every open group, for `ms` in 10 ms steps.
    void run(const std::vector<std::shared_ptr<platform::PeerGroup>>& groups, double ms = 200) {
        // The default 200 ms makes 20 steps, and 30 ms makes 3. The clock moves before the pump,
        // so timers due in a step have run when the group is read.
        for (double t = 0; t < ms; t += 10) {
            clock.advance(10);
            for (const auto& g : groups) {
                // A transport that has not joined or has already left has no open group and is
                // passed over.
                if (g && g->isOpen()) g->pump();
            }
        }
    }

    platform::Clock clock;
    std::shared_ptr<platform::MemoryDatagramHub> hub_ = std::make_shared<platform::MemoryDatagramHub>();
    std::vector<std::unique_ptr<std::vector<std::string>>> logs_;
    // Static, so the listener reaches it without capturing the fixture. It outlives a test for the
    // same reason and has to be cleared in SetUp().
    inline static std::vector<std::shared_ptr<CommunicationMessage>> received;
    void SetUp() override { received.clear(); }
};

// ---- connecting and sending --------------------------------------------------------------------------------

TEST_F(PeerLanConnectionTest, SendingBeforeTheGroupExistsDoesNothingAndLeavesTheMessageUnchanged) {
    auto lan = make(0xa1);
    // A bare link on the group's own address would pick up anything sent there, so its empty queue
    // shows that nothing left the transport.
    auto listener = hub_->makeLink();
    std::string error;
    listener->open(*platform::Endpoint::parse(PeerLanConnection::MULTICAST_ADDRESS), error);
    auto msg = chatLine("early");
    msg->setSender("someone");
    lan->sendMessageToAll(msg);
    lan->sendMessageToUser("00000000000000b2", msg);
    // A real send writes the own address into the sender field; the old value shows that the
    // message was not touched before the send was refused.
    EXPECT_EQ(msg->sender(), "someone");
    EXPECT_EQ(msg->reciever(), "");
    EXPECT_FALSE(listener->receive());
    EXPECT_TRUE(log(0).empty());
}

TEST_F(PeerLanConnectionTest, MessagesPassBetweenMembersWithTheirSixFields) {
    auto a = make(0xa1), b = make(0xb2);
    a->connectToServer();
    b->connectToServer();
    // Although both are connected, neither has seen the other yet: neighbours turn up only through
    // pumping. The address is the peer id as 16 hex digits, so 0xa1 ends in a1 after 14 zeros.
    EXPECT_EQ(log(0), (std::vector<std::string>{"CONNECTED 00000000000000a1"}));
    run({a->group(), b->group()});
    EXPECT_EQ(log(0).back(), "USER_JOINED 00000000000000b2");
    EXPECT_EQ(log(1).back(), "USER_JOINED 00000000000000a1");

    auto direct = chatLine("to b");
    direct->clearId();
    a->sendMessageToUser(b->ownAddress(), direct);
    auto posted = chatLine("to all");
    a->sendMessageToAll(posted);
    run({a->group(), b->group()});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(log(1).back(), "MESSAGE_RECIEVED to all");
    const auto& got = *received[0];
    // Equal JSON also shows that sending filled in the sender and addressee on the caller's own
    // message, as chatLine() sets neither.
    EXPECT_EQ(MessageHelper::convertMessageToJSON(&got), MessageHelper::convertMessageToJSON(direct));
    EXPECT_EQ(got.sender(), "00000000000000a1");
    EXPECT_EQ(got.reciever(), "00000000000000b2");
    EXPECT_EQ(got.timestamp(), 1234.5);
    EXPECT_EQ(received[1]->reciever(), "");
    EXPECT_NE(received[0], direct);  // a copy from the wire, not the sender's object
}

TEST_F(PeerLanConnectionTest, DropsPayloadsThatAreMalformedForgedOrForAnotherMember) {
    auto lan = make(0xa1);
    lan->connectToServer();
    // A hostile member of the group, sending whatever it likes under its own name.
    platform::test::PeerMesh hostile(1, [this](std::size_t) { return hub_->makeLink(); });
    auto rogue = hostile.groups[0];
    run({lan->group(), rogue});
    // Waits until the two are neighbours; otherwise the payloads below might go missing for lack
    // of a route and not because they were refused.
    ASSERT_EQ(rogue->neighbors(), (std::vector<std::string>{lan->ownAddress()}));
    const std::string rogueAddress = rogue->address();

    auto asJson = [](std::shared_ptr<CommunicationMessage> msg, std::string sender, std::string reciever) {
        msg->setSender(std::move(sender));
        msg->setReciever(std::move(reciever));
        return MessageHelper::convertMessageToJSON(msg);
    };
    // The first two do not convert to a message, the next two name a sender other than the member
    // that really sent them, and the last is addressed to someone else.
    const std::vector<std::pair<const char*, std::string>> dropped{
        {"not JSON", "{\"type\":"},
        {"not a message", "{\"type\":\"MessageType.COMMAND\",\"data\":{\"command\":\"GameCommand.NOPE\"}}"},
        {"in another member's name", asJson(chatLine("forged"), lan->ownAddress(), "")},
        {"in a third member's name", asJson(chatLine("forged"), "00000000000000c3", "")},
        {"for another member", asJson(chatLine("stray"), rogueAddress, "00000000000000c3")},
    };
    for (const auto& [what, payload] : dropped) {
        // The send itself must succeed, so that an empty list can only mean the receiver dropped
        // the payload.
        ASSERT_TRUE(rogue->sendToNearest(lan->ownAddress(), payload)) << what;
        run({lan->group(), rogue}, 30);
        EXPECT_TRUE(received.empty()) << what;
    }
    // The counterpart to the refused ones: the same route with the true sender and the right
    // addressee gets through.
    rogue->sendToNearest(lan->ownAddress(), asJson(chatLine("fair"), rogueAddress, lan->ownAddress()));
    run({lan->group(), rogue}, 30);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->dataValue("txt"), "fair");
}

// A seat answers its own requests through the transport too (the closer of a trick counts its own answer).
TEST_F(PeerLanConnectionTest, AMessageToTheOwnAddressComesBackOnTheNextPump) {
    auto a = make(0xa1);
    a->connectToServer();
    auto msg = chatLine("to myself");
    a->sendMessageToUser(a->ownAddress(), msg);
    // The message waits for the next pump, so a caller is not re-entered by its own answer in the
    // middle of sending.
    EXPECT_TRUE(received.empty());  // not inside the send
    a->group()->pump();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(MessageHelper::convertMessageToJSON(received[0]), MessageHelper::convertMessageToJSON(msg));
    EXPECT_EQ(received[0]->reciever(), a->ownAddress());
    a->group()->pump();
    EXPECT_EQ(received.size(), 1u);  // once
}

// ---- failing, disconnecting and destroying -----------------------------------------------------------------

TEST_F(PeerLanConnectionTest, AFailedConnectionOrJoinReportsFailureAndSendsNothing) {
    auto refused = make(0xa1, true);
    refused->connectToServer();
    EXPECT_EQ(log(0), (std::vector<std::string>{"CONNECTION_FAILED"}));
    EXPECT_FALSE(refused->group());

    auto net = std::make_shared<platform::PeerNetConnection>([this] { return hub_->makeLink(); }, clock, 0xb2);
    // The links work here; the server address is what differs from SERVERLESS, so failure must
    // come from the connection and not from the datagram layer.
    auto elsewhere = std::make_shared<PeerLanConnection>(PeerLanConnection::GROUP_NAME, "tcp://server", net);
    bool failed = false;
    elsewhere->dispatcher()->add("f", [&](const std::string& id, platform::Object*, const platform::Data&) {
        failed = failed || id == GameConnectionEvent::CONNECTION_FAILED;
    });
    elsewhere->connectToServer();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(elsewhere->group());
}

TEST_F(PeerLanConnectionTest, DisconnectingReportsOnTheClocksNextTurnEvenBeforeTheGroupExists) {
    for (bool joined : {true, false}) {
        // Emptied so that log(0) means the transport made in this round.
        logs_.clear();
        // With joined false the links refuse, so there is never a group to leave, and
        // disconnecting must still be reported.
        auto lan = make(0xa1, !joined);
        lan->connectToServer();
        log(0).clear();
        lan->disconnectFromServer();
        EXPECT_TRUE(log(0).empty()) << joined;  // asynchronous, unlike the in-process transport
        EXPECT_FALSE(lan->group());
        // Advancing by zero runs what is already due without passing time: the report is deferred
        // by one turn, not delayed.
        clock.advance(0);
        EXPECT_EQ(log(0), (std::vector<std::string>{"DISCONECTED"})) << joined;
    }
}

TEST_F(PeerLanConnectionTest, TheOthersHearALeaveAndDestroyRightAfterDisconnectingRaisesNothing) {
    auto a = make(0xa1), b = make(0xb2);
    a->connectToServer();
    b->connectToServer();
    run({a->group(), b->group()});
    // Taken so that only b is pumped later; a has left its group by then.
    auto groupOfB = b->group();
    a->disconnectFromServer();
    // Destroyed before the clock turns, while the DISCONECTED report is still pending. That report
    // must be lost, so a's log still ends with the earlier join.
    a->destroy();
    EXPECT_EQ(a->dispatcher(), nullptr);
    run({groupOfB}, 50);
    EXPECT_EQ(log(0).back(), "USER_JOINED 00000000000000b2");  // nothing after destroy()
    EXPECT_EQ(log(1).back(), "USER_LEFT 00000000000000a1");
    EXPECT_EQ(clock.pendingCount(), 1u);  // only b's pump timer
}

}  // namespace
}  // namespace vesk::game
