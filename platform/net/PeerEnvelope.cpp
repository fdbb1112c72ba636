/*
 * Turns a frame into datagram bytes and back, and a peer id into its 16-digit text and back. Both
 * directions pass through the same shape check: encoding runs it before writing a byte, decoding
 * runs it last, once the fields have been read. A frame this side would refuse to send is
 * therefore also refused on arrival. Decoding walks a cursor over the caller's bytes in the order
 * encoding wrote them, so the two field sequences must change together.
 */
#include "platform/net/PeerEnvelope.hpp"

#include <array>

namespace vesk::platform {

namespace {

constexpr std::string_view MAGIC = "VESK";

// Writes the lowest `bytes` bytes of the value, highest first: 300 in two bytes becomes 0x01 0x2c.
// Higher bits are cut off silently, so callers must know that the value fits.
void putInt(std::string& out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Reads from the front of a byte view; every read checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // A failed read leaves both the cursor and `out` as they were. The view handed out points into
    // the caller's buffer and copies nothing.
    bool take(std::size_t n, std::string_view& out) {
        if (rest_.size() < n) return false;
        out = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return true;
    }
    template <class T>
    bool integer(int bytes, T& out) {
        std::string_view raw;
        if (!take(static_cast<std::size_t>(bytes), raw)) return false;
        std::uint64_t value = 0;
        // The cast to unsigned char matters where char is signed: a byte such as 0xff would
        // otherwise extend its sign over the bytes already gathered. The bytes 0x20 0x00 give
        // 0x20, then 0x2000, which is 8192.
        for (char c : raw) value = (value << 8) | static_cast<unsigned char>(c);
        out = static_cast<T>(value);
        return true;
    }
    std::size_t left() const { return rest_.size(); }

private:
    std::string_view rest_;
};

std::optional<PeerEnvelope> refuse(std::string& reason, std::string text) {
    reason = std::move(text);
    return std::nullopt;
}

// What the frame's kind allows; the empty text when the frame is consistent.
std::string checkShape(const PeerEnvelope& e) {
    using Kind = PeerEnvelope::Kind;
    if (e.group.empty() || e.group.size() > PeerEnvelope::MAX_GROUP_NAME) return "a group name of a wrong length";
    if (e.sender == 0) return "no sender id";
    // The sender is known to be nonzero here, so a receiver of 0, the whole group, never trips
    // this check.
    if (e.sender == e.receiver) return "a frame addressed to its own sender";
    const bool sequenced = e.kind == Kind::Payload || e.kind == Kind::Ack;
    if (sequenced && e.sequence == 0) return "a data or ack frame without a sequence number";
    if (!sequenced && e.sequence != 0) return "a sequence number on a hello or bye";
    if (sequenced && e.receiver == 0) return "a data or ack frame without a receiver";
    if (e.kind == Kind::Payload && e.payload.empty()) return "a data frame without a payload";
    if (e.kind != Kind::Payload && !e.payload.empty()) return "a payload on a frame that carries none";
    if (e.payload.size() > PeerEnvelope::MAX_PAYLOAD) return "a payload longer than " +
                                                             std::to_string(PeerEnvelope::MAX_PAYLOAD) + " bytes";
    // A Payload frame may carry the posted flag and nothing else; the other kinds must have flags
    // 0. Flags 0x01 thus pass on a Payload frame and are refused on a Hello.
    const std::uint8_t allowed = e.kind == Kind::Payload ? PeerEnvelope::FLAG_POSTED : 0;
    if ((e.flags & ~allowed) != 0) return "unknown flags";
    return {};
}

}  // namespace

std::string PeerEnvelope::encode(std::string* reason) const {
    if (std::string problem = checkShape(*this); !problem.empty()) {
        if (reason) *reason = std::move(problem);
        return {};
    }
    std::string out;
    // The magic takes 4 bytes, the four one-byte fields another 4, and 22 is the two ids, the
    // sequence and the payload length: 8 + 8 + 4 + 2.
    out.reserve(4 + 4 + group.size() + 22 + payload.size());
    out.append(MAGIC);
    putInt(out, VERSION, 1);
    putInt(out, static_cast<std::uint8_t>(kind), 1);
    putInt(out, flags, 1);
    // The shape check has limited the name to 64 bytes and the payload to 8192, so one length byte
    // here and two below cannot cut either off.
    putInt(out, group.size(), 1);
    out.append(group);
    putInt(out, sender, 8);
    putInt(out, receiver, 8);
    putInt(out, sequence, 4);
    putInt(out, payload.size(), 2);
    out.append(payload);
    return out;
}

std::optional<PeerEnvelope> PeerEnvelope::decode(std::string_view bytes, std::string& reason) {
    if (bytes.size() > MAX_DATAGRAM) return refuse(reason, "a datagram of " + std::to_string(bytes.size()) + " bytes");
    Reader in(bytes);
    std::string_view magic;
    if (!in.take(MAGIC.size(), magic) || magic != MAGIC) return refuse(reason, "not a Vesk datagram");
    std::uint8_t version = 0, kind = 0, groupLength = 0;
    PeerEnvelope e;
    if (!in.integer(1, version) || !in.integer(1, kind) || !in.integer(1, e.flags) || !in.integer(1, groupLength)) {
        return refuse(reason, "a truncated header");
    }
    // Checked before anything past the first bytes is read, since another version may lay out the
    // rest differently.
    if (version != VERSION) return refuse(reason, "version " + std::to_string(version) + " is not understood");
    // The range check comes before the cast, so that later code meets none but the four named
    // kinds.
    if (kind < static_cast<std::uint8_t>(Kind::Hello) || kind > static_cast<std::uint8_t>(Kind::Ack)) {
        return refuse(reason, "unknown kind " + std::to_string(kind));
    }
    e.kind = static_cast<Kind>(kind);
    // Both views point into `bytes`; the frame gets its own copies only after the lengths have
    // proved right.
    std::string_view group, payload;
    std::uint16_t payloadLength = 0;
    if (!in.take(groupLength, group) || !in.integer(8, e.sender) || !in.integer(8, e.receiver) ||
        !in.integer(4, e.sequence) || !in.integer(2, payloadLength)) {
        return refuse(reason, "a truncated header");
    }
    if (!in.take(payloadLength, payload)) return refuse(reason, "a payload shorter than its length says");
    // One datagram holds exactly one frame, so leftover bytes are refused rather than ignored.
    if (in.left() != 0) return refuse(reason, std::to_string(in.left()) + " bytes after the payload");
    e.group.assign(group);
    e.payload.assign(payload);
    if (std::string problem = checkShape(e); !problem.empty()) return refuse(reason, std::move(problem));
    return e;
}

std::string PeerEnvelope::groupAddressOf(std::uint64_t peerId) {
    static constexpr std::array<char, 16> digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out(16, '0');
    // Fills from the right, lowest four bits first; the zeros in front keep the width fixed. Id
    // 0x2a gives fourteen zeros and then "2a".
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = digits[peerId & 0xf];
        peerId >>= 4;
    }
    return out;
}

// Accepts just what groupAddressOf writes for a nonzero id: upper-case digits, other lengths and
// sixteen zeros give nothing, so each id has a single spelling. Sixteen digits of four bits fill
// the 64-bit id exactly and cannot overflow.
std::optional<std::uint64_t> PeerEnvelope::peerIdOf(std::string_view address) {
    if (address.size() != 16) return std::nullopt;
    std::uint64_t id = 0;
    for (char c : address) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return std::nullopt;
        id = (id << 4) | static_cast<std::uint64_t>(digit);
    }
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace vesk::platform
