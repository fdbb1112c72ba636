#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

// The frame of every datagram of the LAN peer group: who sent it, to whom, its kind, its sequence number and
// its payload. Datagrams come from the network and are untrusted: decoding refuses anything that is not exactly
// one well-formed frame.
//
// Layout, integers big-endian:
//   "VESK" | version 1 | kind 1 | flags 1 | group name length 1 | group name | sender id 8 | receiver id 8 |
//   sequence 4 | payload length 2 | payload
struct PeerEnvelope {
    // What a datagram is for.
    enum class Kind : std::uint8_t {
        Hello = 1,  // a member announces itself (to the group, or in answer to one member)
        Bye = 2,    // a member leaves the group
        Payload = 3,  // a payload for one member, to be acknowledged
        Ack = 4,    // acknowledges the Data of one sequence number
    };

    static constexpr std::uint8_t VERSION = 1;
    // Flag of a Data frame: the payload was posted to every member rather than sent to one.
    static constexpr std::uint8_t FLAG_POSTED = 0x01;
    static constexpr std::size_t MAX_GROUP_NAME = 64;
    // The largest payload carried; a peer message is a few hundred bytes.
    static constexpr std::size_t MAX_PAYLOAD = 8192;
    // The largest datagram a frame makes.
    static constexpr std::size_t MAX_DATAGRAM = 4 + 4 + MAX_GROUP_NAME + 8 + 8 + 4 + 2 + MAX_PAYLOAD;

    Kind kind = Kind::Hello;
    std::uint8_t flags = 0;
    std::string group;            // the group's name
    std::uint64_t sender = 0;     // the sending member's peer id (never 0)
    std::uint64_t receiver = 0;   // the addressed member's peer id; 0 for the whole group
    std::uint32_t sequence = 0;   // Data and Ack: from 1 on per sender and receiver; else 0
    std::string payload;          // Data only

    // The datagram bytes; empty when the frame breaks a limit (the reason then goes to `reason`).
    std::string encode(std::string* reason = nullptr) const;

    // The frame of a datagram, or nothing with the reason in `reason`.
    static std::optional<PeerEnvelope> decode(std::string_view bytes, std::string& reason);

    // A member's group address: its peer id as 16 lower-case hex digits.
    static std::string groupAddressOf(std::uint64_t peerId);
    // The peer id of a group address, or nothing when the text is not one.
    static std::optional<std::uint64_t> peerIdOf(std::string_view address);
};

}  // namespace vesk::platform
