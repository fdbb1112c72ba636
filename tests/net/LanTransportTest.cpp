/*
 * Runs peers of the LAN transport over real multicast sockets in a private network namespace and
 * checks what each one hears. The fixture's listener files every event of a connection in its Peer
 * record, and the tests compare those records with what was sent. Time passes only when a test
 * moves a clock on, so a peer must be added and connected before the waiting helpers can show
 * anything. Two tests have well-behaved or faulty peers talk and leave, one adds a plain socket
 * that sends bad frames, and the last goes through the connection manager, which runs on the main
 * clock instead of the fixture's.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/PeerLanConnection.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/manager/GameConnectionManager.hpp"
#include "game/service/PlayerController.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/utils/GameMessageCreator.hpp"
#include "game/utils/MessageHelper.hpp"
#include "net/support/NetNamespace.hpp"
#include "platform/core/Random.hpp"
#include "platform/net/FaultyDatagramLink.hpp"
#include "platform/net/UdpMulticastLink.hpp"
#include "platform/support/PeerMesh.hpp"

namespace vesk::game {
namespace {

using platform::FaultyDatagramLink;
using platform::PeerEnvelope;
using platform::test::PeerMesh;

// ---- fixtures ----------------------------------------------------------------------------------------------

// Peers of the LAN transport on real UDP sockets in the test's own network namespace, each sending through a
// link that injects faults; one manual clock paces them all.
class LanTransportTest : public ::testing::Test {
protected:
    // The macro may expand to a skip, which returns from the function it stands in. Placed in
    // SetUp it also keeps the test body from running, so no peer opens a socket when the namespace
    // could not be made.
    void SetUp() override { VESK_ENTER_PRIVATE_NETWORK(); }

    // Held through a unique_ptr, because the callbacks made in addPeer keep its address and the
    // vector of peers may move its elements as it grows.
    struct Peer {
        std::shared_ptr<PeerLanConnection> lan;
        // Not owned: the connection receives the link from the factory. Null until the factory has
        // run, so it is read only after connecting.
        FaultyDatagramLink* link = nullptr;        // the last link its connection made
        std::vector<std::string> events;           // "<id>[ <address>]", messages excluded
        std::vector<std::shared_ptr<CommunicationMessage>> received;
    };

    // Builds a peer but does not connect it; the caller does that with connectToServer. The
    // reference returned stays valid when further peers are added.
    Peer& addPeer(std::uint64_t id, FaultyDatagramLink::Faults faults = {}) {
        auto peer = std::make_unique<Peer>();
        Peer* p = peer.get();
        auto net = std::make_shared<platform::PeerNetConnection>(
            [this, p, faults]() -> std::unique_ptr<platform::IDatagramLink> {
                // The faults wrap a real multicast link, so what survives them still crosses the
                // kernel's sockets.
                auto link = std::make_unique<FaultyDatagramLink>(std::make_unique<platform::UdpMulticastLink>(),
                                                                 faults, random);
                p->link = link.get();
                return link;
            },
            clock, id);
        p->lan = std::make_shared<PeerLanConnection>(PeerLanConnection::GROUP_NAME,
                                                     platform::PeerNetConnection::SERVERLESS, net);
        // The payload's type decides where an event goes: a message is kept in `received`,
        // anything else becomes a line of text in `events`.
        p->lan->dispatcher()->add("record", [p](const std::string& event, platform::Object*, const platform::Data& d) {
            if (const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&d)) {
                p->received.push_back(*msg);
                return;
            }
            // Keeps what follows the first dot: "x.USER_LEFT" becomes "USER_LEFT". Without a dot,
            // find gives npos, npos + 1 wraps to 0, and the whole name is kept.
            std::string what = event.substr(event.find('.') + 1);
            if (const auto* text = dataCast<std::string>(&d)) what += " " + *text;
            p->events.push_back(what);
        });
        peers.push_back(std::move(peer));
        return *p;
    }

    // Moves the clock on in 10 ms steps until `done` holds (at most `steps` steps). Nothing is pumped by hand:
    // each joined group reads its sockets from its own repeating timer, as in the app.
    bool runUntil(const std::function<bool()>& done, int steps = 600) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more for the result; it must therefore bear being called repeatedly. The default of
        // 600 steps is 6000 ms on the clock.
        for (int i = 0; i < steps && !done(); ++i) clock.advance(10);
        return done();
    }
    // The condition never holds, so every step is taken: run(5) is 50 ms.
    void run(int steps) {
        runUntil([] { return false; }, steps);
    }
    // Waits until every peer sees exactly the others, two neighbours each for three peers. A peer
    // that was added but not connected has no group and makes this run to its limit and fail.
    bool meet() {
        return runUntil([this] {
            for (const auto& peer : peers) {
                if (!peer->lan->group() || peer->lan->group()->neighbors().size() != peers.size() - 1) return false;
            }
            return true;
        });
    }
    // Compares whole entries, so an event that carries an address has to be asked for with it.
    static bool has(const std::vector<std::string>& events, const std::string& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    platform::Clock clock;
    platform::SeededRandom random{11};
    // Declared last and so destroyed first, while the clock and the random source given to the
    // connections still exist.
    std::vector<std::unique_ptr<Peer>> peers;
};

// A socket of the namespace that sends whatever a test gives it to the multicast group.
class RawSender {
public:
    // Address and port stay zero: any local address, and a port chosen by the kernel, which
    // differs from the one a peer sends from.
    RawSender() {
        sockaddr_in any{};
        any.sin_family = AF_INET;
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any);
    }
    ~RawSender() { ::close(fd_); }
    void toGroup(const std::string& bytes) const {
        // The parsed address and port are in host byte order, hence the conversions below.
        const auto group = *platform::Endpoint::parse(PeerLanConnection::MULTICAST_ADDRESS);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(group.address);
        to.sin_port = htons(group.port);
        ASSERT_GE(::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    }

private:
    // Set before the constructor's body runs, which binds it.
    int fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};


// ---- tests -------------------------------------------------------------------------------------------------

TEST_F(LanTransportTest, AGamesMessagesPassBetweenThreePeersOverALossyDuplicatingReorderingLan) {
    // Loss, duplication and reordering, each at 0.2.
    const FaultyDatagramLink::Faults faults{0.2, 0.2, 0.2};
    for (std::uint64_t id : {0xa1, 0xb2, 0xc3}) addPeer(id, faults).lan->connectToServer();
    for (const auto& peer : peers) {
        // Checked before the clock has moved: connecting reports itself at once, and as the only
        // event so far.
        ASSERT_EQ(peer->events, (std::vector<std::string>{"CONNECTED " + peer->lan->ownAddress()}));
    }
    ASSERT_TRUE(meet());

    // The opening of a game as the seats make it: each seat greets the others and answers their greetings,
    // the dealer deals, a bid and a chat line follow.
    std::map<std::string, std::vector<std::string>> expected;  // receiver -> JSON texts, in order of sending
    // The expected text is taken after the send, so a field that sending fills in is part of it.
    auto send = [&](std::size_t from, std::size_t to, const std::shared_ptr<CommunicationMessage>& msg) {
        peers[from]->lan->sendMessageToUser(peers[to]->lan->ownAddress(), msg);
        expected[peers[to]->lan->ownAddress()].push_back(MessageHelper::convertMessageToJSON(msg));
    };
    // One creator for each peer, at the same index, so that a message names its true sender.
    std::vector<GameMessageCreator> seats;
    for (const auto& peer : peers) seats.emplace_back(peer->lan->ownAddress());
    for (std::size_t from = 0; from < 3; ++from) {
        for (std::size_t to = 0; to < 3; ++to) {
            if (from != to) send(from, to, seats[from].creatUserInitInfoMessage("lan_game"));
        }
    }
    // Only 50 ms, with no check that the greetings have arrived: answers may go out while some
    // greetings are still being resent.
    run(5);
    for (std::size_t from = 0; from < 3; ++from) {
        for (std::size_t to = 0; to < 3; ++to) {
            if (from != to) send(from, to, seats[from].createInfoResponseMessage(GameConnectionMessage::USER_INIT));
        }
    }
    send(0, 1, seats[0].createCardInfoMessage("s1,s2,s3,s4,s5,s6,s7,s8", "t1,t2"));
    send(0, 2, seats[0].createCardInfoMessage("c1,c2,c3,c4,c5,c6,c7,c8", "t1,t2"));
    send(1, 0, seats[1].createInfoResponseMessage(GameMessage::GAME_CARDS));
    // Letters outside ASCII have to survive both the JSON and the wire. With this the three peers
    // expect 5, 5 and 6 messages.
    send(1, 2, seats[1].createSMSMessage("Sveiki, še ir ūdens un ķirbji"));

    ASSERT_TRUE(runUntil([&] {
        // Only a lower bound, to know when to stop waiting; duplicates and order are judged
        // further down.
        for (const auto& peer : peers) {
            if (peer->received.size() < expected[peer->lan->ownAddress()].size()) return false;
        }
        return true;
    }));
    // Longer than a message's every resend: late copies would have arrived, and a member whose message was never
    // acknowledged would have been given up.
    const platform::PeerGroup::Timing timing;
    // Milliseconds divided by the 10 ms step, plus 500 ms to spare. With 10 sends 200 ms apart,
    // for example, it would be 200 + 50 steps.
    run(static_cast<int>(timing.maxSends * timing.resendAfterMs / 10) + 50);
    int faultsSeen = 0;
    for (const auto& peer : peers) {
        std::vector<std::string> got;
        for (const auto& msg : peer->received) got.push_back(MessageHelper::convertMessageToJSON(msg));
        // Each sender's messages arrive once and in order; senders interleave by timing only.
        for (const auto& sender : peers) {
            std::vector<std::string> want, have;
            // Picks one sender's messages out of the JSON text. For a peer compared with itself
            // both lists are empty.
            const std::string tag = "\"sender\":\"" + sender->lan->ownAddress() + "\"";
            for (const auto& text : expected[peer->lan->ownAddress()]) {
                if (text.find(tag) != std::string::npos) want.push_back(text);
            }
            for (const auto& text : got) {
                if (text.find(tag) != std::string::npos) have.push_back(text);
            }
            EXPECT_EQ(have, want) << "at " << peer->lan->ownAddress() << " from " << sender->lan->ownAddress();
        }
        // Catches a surplus message whose sender is none of the peers, which the lists by sender
        // would pass over.
        EXPECT_EQ(got.size(), expected[peer->lan->ownAddress()].size());
        for (const auto& other : peers) EXPECT_FALSE(has(peer->events, "USER_LEFT " + other->lan->ownAddress()));
        const auto& counts = peer->link->counts();
        faultsSeen += counts.lost + counts.duplicated + counts.reordered;
    }
    // Shows that the links really interfered; otherwise the test would pass on a quiet network and
    // prove nothing.
    EXPECT_GT(faultsSeen, 10);
}

TEST_F(LanTransportTest, APeerThatLeavesOrFallsSilentIsReported) {
    for (std::uint64_t id : {0xa1, 0xb2, 0xc3}) addPeer(id).lan->connectToServer();
    ASSERT_TRUE(meet());
    Peer &a = *peers[0], &b = *peers[1], &c = *peers[2];

    c.lan->disconnectFromServer();
    const std::string left = "USER_LEFT " + c.lan->ownAddress();
    // Five steps are 50 ms: leaving must be reported promptly, while the silent peer below is
    // given the default 600 steps.
    ASSERT_TRUE(runUntil([&] { return has(a.events, left) && has(b.events, left); }, 5));
    EXPECT_EQ(c.events.back(), "DISCONECTED");

    b.link->setFaults({1.0, 0.0, 0.0});  // nothing it sends arrives any more
    ASSERT_TRUE(runUntil([&] { return has(a.events, "USER_LEFT " + b.lan->ownAddress()); }));
    // Peer c had left before, so losing b leaves a alone.
    EXPECT_TRUE(a.lan->group()->neighbors().empty());
}

TEST_F(LanTransportTest, MalformedForgedAndOversizedDatagramsAreDropped) {
    Peer& a = addPeer(0xa1);
    Peer& b = addPeer(0xb2);
    a.lan->connectToServer();
    b.lan->connectToServer();
    ASSERT_TRUE(meet());
    // Meeting may already have dropped something, so only the difference counts.
    const int droppedBefore = a.lan->group()->droppedCount();

    GameMessageCreator asB(b.lan->ownAddress()), asX(PeerEnvelope::groupAddressOf(0x77));
    // These messages bypass sendMessageToUser, so the receiver is set by hand before the text is
    // made.
    auto toA = [&](std::shared_ptr<CommunicationMessage> msg) {
        msg->setReciever(a.lan->ownAddress());
        return MessageHelper::convertMessageToJSON(msg);
    };
    using Kind = PeerEnvelope::Kind;
    RawSender raw;
    // Dropped by the group: counted in droppedCount.
    raw.toGroup("not a frame at all");
    raw.toGroup(std::string(PeerEnvelope::MAX_DATAGRAM + 100, 'V'));
    // This frame and the Bye after it are well formed and carry b's id, but come from another
    // socket than b's. An accepted Bye would make a report that b has left.
    raw.toGroup(PeerMesh::frame(Kind::Payload, 0xb2, 0xa1, 1, toA(asB.createSMSMessage("in b's name"))).encode());
    raw.toGroup(PeerMesh::frame(Kind::Bye, 0xb2, 0, 0).encode());
    // A member of its own, X, which then lies in what it sends: dropped by the transport.
    raw.toGroup(PeerMesh::frame(Kind::Hello, 0x77, 0, 0).encode());
    // The frame's id is truly X's, but the message inside names b as its sender. The next one
    // names b as its receiver though the frame goes to a, and the third is JSON cut short.
    raw.toGroup(PeerMesh::frame(Kind::Payload, 0x77, 0xa1, 1, toA(asB.createSMSMessage("x says it is b"))).encode());
    auto stray = asX.createSMSMessage("for b really");
    stray->setReciever(b.lan->ownAddress());
    raw.toGroup(PeerMesh::frame(Kind::Payload, 0x77, 0xa1, 2, MessageHelper::convertMessageToJSON(stray)).encode());
    raw.toGroup(PeerMesh::frame(Kind::Payload, 0x77, 0xa1, 3, "{\"type\":\"MessageType.COMMAND\",").encode());
    run(20);

    EXPECT_TRUE(a.received.empty());
    EXPECT_TRUE(b.received.empty());
    // Four at a; b drops the same four, and the three frames addressed to a as well.
    EXPECT_EQ(a.lan->group()->droppedCount() - droppedBefore, 4);
    EXPECT_FALSE(has(a.events, "USER_LEFT " + b.lan->ownAddress()));
    // X's greeting was accepted, so its three payloads were refused for their contents and not
    // because X was unknown.
    EXPECT_TRUE(has(a.events, "USER_JOINED " + PeerEnvelope::groupAddressOf(0x77)));

    // The real b is still heard.
    b.lan->sendMessageToUser(a.lan->ownAddress(), asB.createSMSMessage("the real b"));
    // The forged payload used number 1 in b's name; it must not stand in the way of what b itself
    // sends.
    ASSERT_TRUE(runUntil([&] { return !a.received.empty(); }));
    EXPECT_EQ(a.received[0]->dataValue("txt"), "the real b");
}

TEST_F(LanTransportTest, TheConnectionManagerBuildsTheLanTransportAndTakesItsAddress) {
    test::TestRegistry registry;
    auto players = foundation::Injector::getInstance().injectById<PlayerController>(PlayerController::ID);
    ASSERT_TRUE(players);
    auto user = std::make_shared<UserVO>("human_user", "Me");
    // The user starts as "human_user"; connecting has to replace that id with the transport's
    // address.
    players->setPlayerData(user);
    auto bus = foundation::Notification::mainNotification();
    int disconnected = 0;
    bus->add("test", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == GameConnectionEvent::DISCONECTED) ++disconnected;
    });
    // Made before the dispatch, since it is the one that answers CONNECT. The connection is looked
    // at right afterwards, without moving a clock.
    auto manager = std::make_shared<GameConnectionManager>();
    bus->dispatch(GameConnectionManagerEvent::CONNECT, nullptr, GameConnectionType::PEER_LAN);
    auto lan = std::dynamic_pointer_cast<PeerLanConnection>(manager->connection());
    ASSERT_TRUE(lan);
    EXPECT_EQ(lan->groupName(), PeerLanConnection::GROUP_NAME);
    ASSERT_TRUE(lan->group());
    EXPECT_EQ(user->userID(), lan->ownAddress());
    EXPECT_TRUE(PeerEnvelope::peerIdOf(user->userID()));

    bus->dispatch(GameConnectionManagerEvent::DISCONNECT);
    EXPECT_EQ(disconnected, 0);  // the LAN closes on the clock's next turn
    // Advancing by 0 runs what is already due without letting time pass. The manager built this
    // connection itself, so the main clock drives it and not the fixture's.
    platform::Clock::main().advance(0);
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(manager->connection());
    manager->destroy();
    // The listener refers to a local counter, and the bus outlives this test, so it is taken off
    // before the counter goes.
    bus->remove("test");
    foundation::Injector::getInstance().reset();
}

}  // namespace
}  // namespace vesk::game
