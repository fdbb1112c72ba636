/*
 * Runs PeerGroup members in one process over an in-memory datagram hub and checks membership,
 * reliable delivery, the dropping of foreign datagrams and the limits on what a group stores.
 * MemoryMesh wraps the hub link of each member in one that can lose, repeat or reorder what it
 * sends, and keeps pointers to these links so that a test can change or count the faults later. A
 * test acts through mesh.groups, lets time pass with runUntil(), and compares what the members
 * recorded in mesh.heard. Tests with several members call meet() first, because until then the
 * members do not know each other.
 */
#include "platform/net/PeerGroup.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.hpp"
#include "platform/net/FaultyDatagramLink.hpp"
#include "platform/net/MemoryDatagramHub.hpp"
#include "platform/support/PeerMesh.hpp"

namespace vesk::platform {
namespace {

using test::PeerMesh;

// ---- fixtures ----------------------------------------------------------------------------------------------

constexpr std::uint32_t LOOPBACK = 0x7f000001;
// The hub gives ports in the order links are made: member i of a mesh made first has this port plus i.
constexpr std::uint16_t FIRST_PORT = 40000;

// A mesh of `members` on one in-memory hub, each member's sends going through `faults`.
struct MemoryMesh {
    // The factory captures `this`, so a MemoryMesh must stay where it was built. It also uses hub,
    // random and links, which is why mesh is declared after them: members are initialised in the
    // order of declaration.
    explicit MemoryMesh(std::size_t members, FaultyDatagramLink::Faults faults = {}, std::uint64_t seed = 1)
        : random(seed), mesh(members, [this, faults](std::size_t) -> std::unique_ptr<IDatagramLink> {
              auto link = std::make_unique<FaultyDatagramLink>(hub->makeLink(), faults, random);
              // The raw pointer is taken before ownership leaves with the return; it is valid only
              // as long as the mesh keeps the link.
              links.push_back(link.get());
              return link;
          }) {}

    std::shared_ptr<MemoryDatagramHub> hub = std::make_shared<MemoryDatagramHub>();
    SeededRandom random;
    std::vector<FaultyDatagramLink*> links;
    PeerMesh mesh;
};

// ---- membership --------------------------------------------------------------------------------------------

TEST(PeerGroupTest, MembersMeetAndAPostReachesEveryOtherMemberOnce) {
    MemoryMesh m(3);
    auto& mesh = m.mesh;
    ASSERT_TRUE(mesh.meet());
    EXPECT_EQ(mesh.heard[0].joined, (std::vector<std::string>{mesh.address(1), mesh.address(2)}));
    EXPECT_EQ(mesh.heard[1].joined.size(), 2u);

    ASSERT_TRUE(mesh.groups[0]->post("hi all"));
    // The condition is never true, so the mesh runs for the full limit, and a second copy of the
    // post would have time to arrive.
    mesh.runUntil([] { return false; }, 50);
    EXPECT_TRUE(mesh.heard[0].payloads.empty());
    for (std::size_t i : {1u, 2u}) {
        // Payloads are recorded as "address: text", so the comparison checks the sender as well.
        EXPECT_EQ(mesh.heard[i].payloads, (std::vector<std::string>{mesh.address(0) + ": hi all"})) << i;
    }
}

TEST(PeerGroupTest, AMemberThatSaysGoodbyeFallsSilentOrStopsAcknowledgingLeaves) {
    enum class Way { Goodbye, Silence, NoAcknowledgement };
    for (Way way : {Way::Goodbye, Way::Silence, Way::NoAcknowledgement}) {
        MemoryMesh m(3);
        auto& mesh = m.mesh;
        ASSERT_TRUE(mesh.meet());
        auto leaving = mesh.groups[2];
        const double start = mesh.clock.now();
        if (way == Way::Goodbye) {
            leaving->close();
        } else {
            // Everything it sends is lost from now on: it neither announces itself nor acknowledges.
            m.links[2]->setFaults({1.0, 0.0, 0.0});
        }
        // A missing acknowledgement is noticed only if something waits for one. Without this
        // message the case would be the same as Silence.
        if (way == Way::NoAcknowledgement) mesh.groups[0]->sendToNearest(mesh.address(2), "anyone there?");
        // Stops as soon as member 0 has seen the departure, so the time taken and the state of
        // member 1 are both looked at in that moment.
        ASSERT_TRUE(mesh.runUntil([&] { return !mesh.heard[0].left.empty(); })) << static_cast<int>(way);
        const double took = mesh.clock.now() - start;
        // Member 0 gives up on its unanswered message before member 1 hears the silence out.
        EXPECT_EQ(mesh.heard[1].left.empty(), way == Way::NoAcknowledgement) << static_cast<int>(way);
        ASSERT_TRUE(mesh.runUntil([&] { return !mesh.heard[1].left.empty(); })) << static_cast<int>(way);
        EXPECT_EQ(mesh.heard[0].left, (std::vector<std::string>{mesh.address(2)})) << static_cast<int>(way);
        EXPECT_EQ(mesh.heard[1].left, (std::vector<std::string>{mesh.address(2)})) << static_cast<int>(way);
        const PeerGroup::Timing timing;
        if (way == Way::Goodbye) {
            // A goodbye takes effect sooner than even the first resend, so it cannot have been
            // mistaken for a lost acknowledgement.
            EXPECT_LT(took, timing.resendAfterMs);
        } else if (way == Way::Silence) {
            // Silence must not count as leaving before the limit, or a slow member would be
            // dropped.
            EXPECT_GE(took, timing.silenceLimitMs);
        }
        // Once gone, it is not heard again, and nothing is announced twice.
        mesh.runUntil([] { return false; }, 400);
        EXPECT_EQ(mesh.heard[0].left.size(), 1u);
        EXPECT_EQ(mesh.groups[0]->neighbors(), (std::vector<std::string>{mesh.address(1)}));
    }
}

// ---- reliable delivery -------------------------------------------------------------------------------------

TEST(PeerGroupTest, DeliveryIsCompleteInOrderAndFreeOfDuplicatesOverAFaultyNetwork) {
    struct Case {
        const char* what;
        FaultyDatagramLink::Faults faults;
    };
    const std::vector<Case> cases{
        {"loss", {0.3, 0.0, 0.0}},
        {"duplication", {0.0, 0.5, 0.0}},
        {"reordering", {0.0, 0.0, 0.5}},
        {"all at once", {0.2, 0.2, 0.2}},
    };
    for (const auto& c : cases) {
        MemoryMesh m(3, c.faults, 7);
        auto& mesh = m.mesh;
        ASSERT_TRUE(mesh.meet()) << c.what;
        // expected[j] collects what member j should hear, in the order in which it was sent.
        std::vector<std::vector<std::string>> expected(3);
        for (int n = 0; n < 30; ++n) {
            for (std::size_t i = 0; i < 3; ++i) {
                const std::size_t to = (i + 1) % 3;
                const std::string text = "m" + std::to_string(n);
                // Rounds 0, 5, 10, 15, 20 and 25 are posts to everyone, the other 24 go to one
                // member. Each member thus expects 2 x 6 posts and 24 direct messages, 36 in all.
                // Mixing both kinds checks that they share one order per sender.
                if (n % 5 == 0) {
                    ASSERT_TRUE(mesh.groups[i]->post(text));
                    for (std::size_t j = 0; j < 3; ++j) {
                        if (j != i) expected[j].push_back(mesh.address(i) + ": " + text);
                    }
                } else {
                    ASSERT_TRUE(mesh.groups[i]->sendToNearest(mesh.address(to), text));
                    expected[to].push_back(mesh.address(i) + ": " + text);
                }
            }
            // Only a short run between rounds, so new messages are sent while earlier ones may
            // still be waiting for their acknowledgement.
            mesh.runUntil([] { return false; }, 2);
        }
        ASSERT_TRUE(mesh.runUntil([&] {
            for (std::size_t j = 0; j < 3; ++j) {
                // Waits for at least the expected number; a surplus also ends the wait and is
                // caught by the size comparison further down.
                if (mesh.heard[j].payloads.size() < expected[j].size()) return false;
            }
            return true;
        })) << c.what;
        mesh.runUntil([] { return false; }, 100);  // late duplicates would show now
        for (std::size_t j = 0; j < 3; ++j) {
            // Messages of one sender keep their order; those of different senders may interleave.
            for (std::size_t from = 0; from < 3; ++from) {
                std::vector<std::string> want, got;
                const std::string prefix = mesh.address(from) + ": ";
                for (const auto& p : expected[j]) {
                    // rfind with position 0 tests whether the text starts with the sender's
                    // address.
                    if (p.rfind(prefix, 0) == 0) want.push_back(p);
                }
                for (const auto& p : mesh.heard[j].payloads) {
                    if (p.rfind(prefix, 0) == 0) got.push_back(p);
                }
                EXPECT_EQ(got, want) << c.what << ", member " << j << " from " << from;
            }
            EXPECT_EQ(mesh.heard[j].payloads.size(), expected[j].size()) << c.what;
            // Lost datagrams must not be taken for a member that has left.
            EXPECT_TRUE(mesh.heard[j].left.empty()) << c.what;
        }
        int faults = 0;
        for (auto* link : m.links) faults += link->counts().lost + link->counts().duplicated + link->counts().reordered;
        // Guards the test itself: if the links made hardly any faults, the checks above would pass
        // without having shown anything.
        EXPECT_GT(faults, 20) << c.what;
    }
}

// ---- untrusted input ---------------------------------------------------------------------------------------

TEST(PeerGroupTest, DropsForgedMalformedAndStrayDatagramsWithoutHandingAnythingOn) {
    MemoryMesh m(2);
    auto& mesh = m.mesh;
    ASSERT_TRUE(mesh.meet());
    auto stranger = m.hub->makeLink();
    std::string error;
    ASSERT_TRUE(stranger->open(*Endpoint::parse(PeerMesh::options().ipMulticastAddress), error));
    // Member 0 made the first link on this hub and so has the first port.
    const Endpoint member0{LOOPBACK, FIRST_PORT};
    const std::uint64_t id0 = mesh.nets[0]->peerID(), id1 = mesh.nets[1]->peerID();
    using Kind = PeerEnvelope::Kind;
    PeerEnvelope otherGroup = PeerMesh::frame(Kind::Payload, 0x77, id0, 1, "x");
    otherGroup.group = "another.app";
    // The two frames that carry id1 name a real member but come from the stranger's endpoint, so
    // the id alone must not be enough.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"garbage", "definitely not a frame"},
        {"a member's id from another endpoint", PeerMesh::frame(Kind::Payload, id1, id0, 1, "forged").encode()},
        {"a goodbye in a member's name", PeerMesh::frame(Kind::Bye, id1, 0, 0).encode()},
        {"from no member", PeerMesh::frame(Kind::Payload, 0x77, id0, 1, "who?").encode()},
        {"addressed to another member", PeerMesh::frame(Kind::Payload, 0x77, 0x78, 1, "not yours").encode()},
        {"another group", otherGroup.encode()},
    };
    // Datagrams may already have been dropped while the members met, so counting starts from the
    // present value.
    int dropped = mesh.groups[0]->droppedCount();
    for (const auto& [what, bytes] : cases) {
        stranger->sendTo(member0, bytes);
        // Pumping after each datagram ties the count to that case; exactly one more drop is
        // expected.
        mesh.groups[0]->pump();
        EXPECT_EQ(mesh.groups[0]->droppedCount(), ++dropped) << what;
    }
    mesh.runUntil([] { return false; }, 50);
    EXPECT_TRUE(mesh.heard[0].payloads.empty());
    EXPECT_TRUE(mesh.heard[0].left.empty());
    // Member 1 is still a neighbour, so the goodbye sent in its name had no effect.
    EXPECT_EQ(mesh.groups[0]->neighbors(), (std::vector<std::string>{mesh.address(1)}));
}

TEST(PeerGroupTest, KeepsItsMembersAndWaitingMessagesBounded) {
    MemoryMesh m(1);
    auto& mesh = m.mesh;
    auto flood = m.hub->makeLink();
    std::string error;
    ASSERT_TRUE(flood->open(*Endpoint::parse(PeerMesh::options().ipMulticastAddress), error));
    // The ids run from 0x9001 and are four more than the group takes. The last four hellos are
    // dropped and the members already accepted stay.
    for (std::uint64_t id = 1; id <= PeerGroup::MAX_MEMBERS + 4; ++id) {
        flood->sendToGroup(PeerMesh::frame(PeerEnvelope::Kind::Hello, 0x9000 + id, 0, 0).encode());
    }
    mesh.groups[0]->pump();
    EXPECT_EQ(mesh.groups[0]->neighbors().size(), PeerGroup::MAX_MEMBERS);
    EXPECT_EQ(mesh.groups[0]->droppedCount(), 4);

    // A member that never acknowledges gets no more than MAX_UNACKED messages waiting for it.
    const std::string address = PeerEnvelope::groupAddressOf(0x9001);
    // The loop may go one past MAX_UNACKED, so it ends even if the limit does not hold, and the
    // count then shows it.
    std::size_t accepted = 0;
    while (accepted <= PeerGroup::MAX_UNACKED && mesh.groups[0]->sendToNearest(address, "x")) ++accepted;
    EXPECT_EQ(accepted, PeerGroup::MAX_UNACKED);
    EXPECT_FALSE(mesh.groups[0]->sendToNearest(address, std::string(PeerEnvelope::MAX_PAYLOAD + 1, 'x')));
    // No hello came from 0x1234, so it is no member and nothing is queued for it.
    EXPECT_FALSE(mesh.groups[0]->sendToNearest(PeerEnvelope::groupAddressOf(0x1234), "nobody"));
}

}  // namespace
}  // namespace vesk::platform
