// Datagrams from the network, as the LAN transport meets them: the frame decoder, the peer group's membership
// and stream state, and the peer-message decoder behind it. Input: chunks of [control][length: 2][bytes], each
// one datagram; control bit 0 sends it from the known member's endpoint (else from a stranger), bit 1 to the
// group (else straight to the member under test), the rest moves the clock on by tens of milliseconds.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/PeerLanConnection.hpp"
#include "game/utils/MessageHelper.hpp"
#include "platform/core/Clock.hpp"
#include "platform/net/MemoryDatagramHub.hpp"
#include "platform/net/PeerEnvelope.hpp"

namespace {

using namespace vesk;
using platform::PeerEnvelope;

constexpr std::uint64_t OWN_ID = 0x1111111111111111ull;   // the member under test: port 40000
constexpr std::uint64_t PEER_ID = 0x2222222222222222ull;  // the member it knows: port 40001

// A frame that decodes must encode to the same bytes, and a message that parses must survive its own round trip.
void checkDecoders(const std::string& bytes) {
    std::string reason;
    const auto frame = PeerEnvelope::decode(bytes, reason);
    if (!frame) return;
    if (frame->encode() != bytes) std::abort();
    if (frame->kind != PeerEnvelope::Kind::Payload) return;
    const auto msg = game::MessageHelper::parseMessage(frame->payload, reason);
    if (!msg) return;
    if (!game::MessageHelper::parseMessage(game::MessageHelper::convertMessageToJSON(msg), reason)) std::abort();
}

}  // namespace

// The diagnostics of every dropped datagram would be most of the run's time; crashes report through the
// sanitizers, which do not write through std::cerr.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Clock clock;
    auto hub = std::make_shared<platform::MemoryDatagramHub>();
    auto net = std::make_shared<platform::PeerNetConnection>([hub] { return hub->makeLink(); }, clock, OWN_ID);
    auto lan = std::make_shared<game::PeerLanConnection>(game::PeerLanConnection::GROUP_NAME,
                                                         platform::PeerNetConnection::SERVERLESS, net);
    const std::string peerAddress = PeerEnvelope::groupAddressOf(PEER_ID);
    lan->dispatcher()->add("check",
                           [&peerAddress](const std::string& id, platform::Object*, const platform::Data& value) {
                               if (id != game::GameConnectionEvent::MESSAGE_RECIEVED) return;
                               // Only the known member is heard, and only under its own name.
                               using Message = std::shared_ptr<game::CommunicationMessage>;
                               const auto& msg = dataCast<const Message&>(value);
                               if (msg->sender() != peerAddress) std::abort();
                           });
    lan->connectToServer();
    if (!lan->group()) std::abort();

    const auto group = *platform::Endpoint::parse(game::PeerLanConnection::MULTICAST_ADDRESS);
    const platform::Endpoint own{0x7f000001, 40000};
    auto peer = hub->makeLink();
    auto stranger = hub->makeLink();
    std::string error;
    peer->open(group, error);
    stranger->open(group, error);
    PeerEnvelope hello;
    hello.group = game::PeerLanConnection::GROUP_NAME;
    hello.sender = PEER_ID;
    peer->sendToGroup(hello.encode());
    lan->group()->pump();

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t control = data[at];
        const std::size_t said = (std::size_t{data[at + 1]} << 8) | data[at + 2];
        const std::size_t length = std::min(said, size - at - 3);
        const std::string bytes(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        checkDecoders(bytes);
        auto& from = (control & 1) ? peer : stranger;
        if (control & 2) {
            from->sendToGroup(bytes);
        } else {
            from->sendTo(own, bytes);
        }
        clock.advance(10.0 * (control >> 2));
        if (lan->group()) lan->group()->pump();
    }
    lan->destroy();
    return 0;
}
