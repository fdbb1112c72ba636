/*
 * Checks the byte format of PeerEnvelope: a frame survives encoding and decoding, damaged bytes
 * are refused with a reason, and a peer id converts to its address and back. dataFrame() is the
 * valid frame that the encoding tests start from, and the offsets after it locate its fields in
 * the encoded bytes. Frame and offsets belong together, since a group of another length would move
 * the fields behind it.
 */
#include "platform/net/PeerEnvelope.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vesk::platform {
namespace {

// ---- fixtures ----------------------------------------------------------------------------------------------

PeerEnvelope dataFrame() {
    PeerEnvelope e;
    e.kind = PeerEnvelope::Kind::Payload;
    e.flags = PeerEnvelope::FLAG_POSTED;
    // Twelve characters, which the 12 in SENDER counts. The group starts at byte 8, so the sender
    // is at 20 and, after 8 + 8 + 4 bytes of sender, receiver and sequence, the payload length at
    // 40.
    e.group = "lv.vesk.Vesk";
    // The bytes of the ids and the sequence all differ, so a swapped byte order or field cannot go
    // unnoticed.
    e.sender = 0x0102030405060708ull;
    e.receiver = 0x1112131415161718ull;
    e.sequence = 0x01020304u;
    // The length is given because the text holds a zero byte, where a plain C string would end: 7
    // characters of JSON, the zero and 0xff make 9.
    e.payload = std::string("{\"a\":1}\0\xff", 9);
    return e;
}

// Offsets into the encoding of dataFrame().
constexpr std::size_t KIND = 5, FLAGS = 6, GROUP_LENGTH = 7, SENDER = 8 + 12, PAYLOAD_LENGTH = SENDER + 20;

// ---- tests -------------------------------------------------------------------------------------------------

TEST(PeerEnvelopeTest, EncodesTheDocumentedLayoutAndDecodesItBack) {
    const PeerEnvelope sent = dataFrame();
    const std::string bytes = sent.encode();
    // 40 bytes before the payload length, 2 for the length itself and 9 of payload: 51.
    ASSERT_EQ(bytes.size(), PAYLOAD_LENGTH + 2 + sent.payload.size());
    EXPECT_EQ(bytes.substr(0, 5), std::string("VESK\x01"));
    EXPECT_EQ(bytes.substr(SENDER, 8), std::string("\x01\x02\x03\x04\x05\x06\x07\x08"));
    // The length is written high byte first, like the ids.
    EXPECT_EQ(bytes.substr(PAYLOAD_LENGTH, 2), std::string("\x00\x09", 2));

    std::string reason;
    const auto got = PeerEnvelope::decode(bytes, reason);
    ASSERT_TRUE(got) << reason;
    EXPECT_EQ(got->kind, sent.kind);
    EXPECT_EQ(got->flags, sent.flags);
    EXPECT_EQ(got->group, sent.group);
    EXPECT_EQ(got->sender, sent.sender);
    EXPECT_EQ(got->receiver, sent.receiver);
    EXPECT_EQ(got->sequence, sent.sequence);
    EXPECT_EQ(got->payload, sent.payload);
}

TEST(PeerEnvelopeTest, RefusesEveryMalformedDatagram) {
    const std::string good = dataFrame().encode();
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
    };
    // The cases that patch a copy of the good frame aim at one rule at a time. The hello case also
    // clears the flags, so that the payload is what is wrong with it. A length byte of 0x7f makes
    // the payload length 0x7f09, or 32521.
    const std::vector<Case> cases{
        {"empty", [] { return std::string(); }},
        {"other magic", [&] { return "VESQ" + good.substr(4); }},
        {"other version", [&] { std::string b = good; b[4] = 2; return b; }},
        {"unknown kind", [&] { std::string b = good; b[KIND] = 9; return b; }},
        {"unknown flag", [&] { std::string b = good; b[FLAGS] = 0x02; return b; }},
        {"group length past the end", [&] { std::string b = good; b[GROUP_LENGTH] = '\xff'; return b; }},
        {"cut in the header", [&] { return good.substr(0, SENDER + 3); }},
        {"payload shorter than said", [&] { return good.substr(0, good.size() - 1); }},
        {"bytes after the payload", [&] { return good + "x"; }},
        {"payload length over the limit", [&] { std::string b = good; b[PAYLOAD_LENGTH] = '\x7f'; return b; }},
        {"far too long", [] { return std::string(PeerEnvelope::MAX_DATAGRAM + 1, 'V'); }},
        {"no sender", [&] { std::string b = good; b.replace(SENDER, 8, std::string(8, '\0')); return b; }},
        {"addressed to itself", [&] { std::string b = good; b.replace(SENDER + 8, 8, good.substr(SENDER, 8));
                                      return b; }},
        {"data without a receiver", [&] { std::string b = good; b.replace(SENDER + 8, 8, std::string(8, '\0'));
                                          return b; }},
        {"data without a sequence", [&] { std::string b = good; b.replace(SENDER + 16, 4, std::string(4, '\0'));
                                          return b; }},
        {"hello with a payload", [&] { std::string b = good; b[KIND] = 1; b[FLAGS] = 0; return b; }},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(PeerEnvelope::decode(c.bytes(), reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
}

TEST(PeerEnvelopeTest, DoesNotEncodeAFrameThatBreaksALimit) {
    PeerEnvelope tooLong = dataFrame();
    tooLong.payload.assign(PeerEnvelope::MAX_PAYLOAD + 1, 'x');
    PeerEnvelope noGroup = dataFrame();
    noGroup.group.clear();
    for (const auto* frame : {&tooLong, &noGroup}) {
        std::string reason;
        // An empty string is how encode() reports failure; the reason is optional, as the calls
        // without an argument above show.
        EXPECT_TRUE(frame->encode(&reason).empty());
        EXPECT_FALSE(reason.empty());
    }
}

TEST(PeerEnvelopeTest, GroupAddressesAreSixteenHexDigitsOfThePeerId) {
    EXPECT_EQ(PeerEnvelope::groupAddressOf(0x00ab00000000cdefull), "00ab00000000cdef");
    EXPECT_EQ(PeerEnvelope::peerIdOf("00ab00000000cdef"), 0x00ab00000000cdefull);
    // In order: nothing, 15 digits, 17 digits, capitals, a letter beyond f, and the id zero, which
    // is also refused as a sender.
    for (const char* notAnAddress : {"", "00ab00000000cde", "00ab00000000cdef0", "00AB00000000CDEF",
                                     "00ab00000000cdeg", "0000000000000000"}) {
        EXPECT_FALSE(PeerEnvelope::peerIdOf(notAnAddress)) << notAnAddress;
    }
}

}  // namespace
}  // namespace vesk::platform
