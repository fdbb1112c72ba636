/*
 * Runs one member's side of the group protocol over a datagram link. A timer drives pump(), which
 * reads datagrams, updates the member table, resends or expires, and announces this member when
 * due. What listeners should hear is gathered in a list of arrivals during that work and
 * dispatched at the end, so a listener never runs while the member table is being walked. Each
 * member has its own pair of streams: outgoing frames stay in `unacked` until acknowledged, and
 * incoming ones wait in `early` until the numbers before them have come.
 */
#include "platform/net/PeerGroup.hpp"

#include <iostream>
#include <utility>

#include "platform/net/PeerNetStatus.hpp"

namespace vesk::platform {

namespace {
// Diagnostics printed in full; after that only every thousandth, so a flood cannot fill the log.
constexpr int FULL_DIAGNOSTICS = 20;

bool isMulticast(const Endpoint& endpoint) { return (endpoint.address >> 28) == 0xe; }
}  // namespace

PeerGroup::PeerGroup(PeerGroupOptions options, std::uint64_t peerId, std::unique_ptr<IDatagramLink> link,
                     Clock& clock, Timing timing)
    : options_(std::move(options)),
      peerId_(peerId),
      link_(std::move(link)),
      clock_(clock),
      timing_(timing),
      pumpTimer_(timing.pumpPeriodMs, clock) {
    // The callback holds a bare `this`, which is why the destructor stops the timer first. Ticks
    // begin only when open() starts it.
    pumpTimer_.setOnTick([this] { pump(); });
}

PeerGroup::~PeerGroup() {
    pumpTimer_.stop();
    if (link_) link_->close();
}

// Options are checked before the link is touched, so a refused group leaves no link opened. The
// first Hello goes out at once and needs the link open already. Calling it on an open group
// succeeds and changes nothing.
bool PeerGroup::open(std::string& error) {
    if (open_) return true;
    const auto group = Endpoint::parse(options_.ipMulticastAddress);
    if (!options_.multicastEnabled || !options_.ipMulticastMemberUpdatesEnabled || !group || !isMulticast(*group)) {
        error = "the group \"" + options_.name + "\" has no IP multicast address to meet on";
        return false;
    }
    if (options_.name.empty() || options_.name.size() > PeerEnvelope::MAX_GROUP_NAME) {
        error = "a group name must have 1 to " + std::to_string(PeerEnvelope::MAX_GROUP_NAME) + " bytes";
        return false;
    }
    if (!link_ || !link_->open(*group, error)) return false;
    open_ = true;
    sendControl(PeerEnvelope::Kind::Hello, 0, 0, nullptr);
    nextHelloAt_ = clock_.now() + timing_.helloPeriodMs;
    pumpTimer_.start();
    return true;
}

// The Bye must go out before the link closes. Clearing `open_` also ends a pump() that is in the
// middle of dispatching, when a listener is the caller. The members are forgotten without a notice
// for each, but the set of departed ids is kept.
void PeerGroup::close() {
    if (!open_) return;
    sendControl(PeerEnvelope::Kind::Bye, 0, 0, nullptr);
    open_ = false;
    pumpTimer_.stop();
    link_->close();
    members_.clear();
    toSelf_.clear();
}

std::vector<std::string> PeerGroup::neighbors() const {
    std::vector<std::string> out;
    for (const auto& [id, member] : members_) out.push_back(PeerEnvelope::groupAddressOf(id));
    return out;
}

PeerEnvelope PeerGroup::frame(PeerEnvelope::Kind kind, std::uint64_t to) const {
    PeerEnvelope e;
    e.kind = kind;
    e.group = options_.name;
    e.sender = peerId_;
    e.receiver = to;
    return e;
}

// The receiver id and the endpoint are separate choices: with no endpoint the frame is multicast
// to the group, otherwise it goes to that one address. Control frames are not kept for resending.
void PeerGroup::sendControl(PeerEnvelope::Kind kind, std::uint64_t to, std::uint32_t sequence,
                            const Endpoint* endpoint) {
    PeerEnvelope e = frame(kind, to);
    e.sequence = sequence;
    const std::string bytes = e.encode();
    if (endpoint) {
        link_->sendTo(*endpoint, bytes);
    } else {
        link_->sendToGroup(bytes);
    }
}

// Sends one numbered frame and keeps its bytes until the Ack arrives. False means that nothing was
// sent and no number was used.
bool PeerGroup::sendData(std::uint64_t to, Member& member, const std::string& payload, std::uint8_t flags) {
    if (member.unacked.size() >= MAX_UNACKED) {
        std::cerr << "vesk: peer group: " << MAX_UNACKED << " messages to " << PeerEnvelope::groupAddressOf(to)
                  << " wait for acknowledgement; a message is refused\n";
        return false;
    }
    PeerEnvelope e = frame(PeerEnvelope::Kind::Payload, to);
    e.flags = flags;
    e.sequence = member.nextOutSequence;
    e.payload = payload;
    std::string reason;
    std::string bytes = e.encode(&reason);
    if (bytes.empty()) {
        std::cerr << "vesk: peer group: a message is not sent: " << reason << "\n";
        return false;
    }
    // The number advances only after encoding has succeeded. A refused message that used one up
    // would leave a gap, and the receiver would hold back everything after it.
    ++member.nextOutSequence;
    link_->sendTo(member.endpoint, bytes);
    // The bytes are moved away here, so the send has to come first. That send counts as the first
    // of `maxSends`.
    member.unacked[e.sequence] = Outgoing{std::move(bytes), clock_.now() + timing_.resendAfterMs, 1};
    return true;
}

bool PeerGroup::post(const std::string& payload) {
    if (!open_ || !options_.postingEnabled || payload.empty() || payload.size() > PeerEnvelope::MAX_PAYLOAD) {
        return false;
    }
    bool all = true;
    // sendData stands on the left of && so that it runs for every member; the other way round, one
    // refusal would skip the members after it.
    for (auto& [id, member] : members_) all = sendData(id, member, payload, PeerEnvelope::FLAG_POSTED) && all;
    return all;
}

bool PeerGroup::sendToNearest(const std::string& address, const std::string& payload) {
    if (!open_ || !options_.routingEnabled) return false;
    // Every member is a direct neighbour on a LAN, so the nearest member to an address is the member itself.
    const auto id = PeerEnvelope::peerIdOf(address);
    // Text that is not an address gives an empty optional, which equals no id, so it falls through
    // to the lookup below and is reported there. A payload to oneself skips the link and waits for
    // the next pump.
    if (id == peerId_) {
        if (payload.empty() || payload.size() > PeerEnvelope::MAX_PAYLOAD) return false;
        toSelf_.push_back(payload);
        return true;
    }
    const auto it = id ? members_.find(*id) : members_.end();
    if (it == members_.end()) {
        std::cerr << "vesk: peer group: no member has the address \"" << address << "\"; the message is dropped\n";
        return false;
    }
    return sendData(it->first, it->second, payload, 0);
}

// Counts each drop but prints the first 20, then number 1000, 2000 and so on.
void PeerGroup::drop(const std::string& reason, const Endpoint& from) {
    ++dropped_;
    if (dropped_ <= FULL_DIAGNOSTICS || dropped_ % 1000 == 0) {
        std::cerr << "vesk: peer group dropped a datagram from " << from.toString() << ": " << reason << " ("
                  << dropped_ << " so far)\n";
    }
}

void PeerGroup::pump() {
    if (!open_) return;
    // A listener may release the last outside reference to this group; this one keeps the object
    // alive until the loop below has ended.
    auto keep = sharedSelf();
    std::vector<Arrival> arrivals;
    // The queue is swapped for an empty one, so a payload a listener sends to the own address
    // waits for the next pump instead of extending this one.
    for (auto& payload : std::exchange(toSelf_, {})) {
        auto notice = std::make_shared<PeerMessageNotice>();
        notice->payload = std::move(payload);
        notice->from = address();
        notice->fromLocal = true;
        arrivals.push_back({PeerNetStatus::DIRECTED_ARRIVED, notice});
    }
    // The cap keeps a steady stream of datagrams from holding the thread; what is left is read on
    // a later pump.
    for (int i = 0; i < MAX_DATAGRAMS_PER_PUMP && open_; ++i) {
        auto datagram = link_->receive();
        if (!datagram) break;
        handle(*datagram, arrivals);
    }
    // Runs after reading, so an Ack or a sign of life that has just come in counts before anything
    // is resent or anyone is given up.
    if (open_) resendAndExpire(arrivals);
    if (open_ && clock_.now() >= nextHelloAt_) {
        sendControl(PeerEnvelope::Kind::Hello, 0, 0, nullptr);
        nextHelloAt_ = clock_.now() + timing_.helloPeriodMs;
    }
    // Raised last: a listener may send, close the group or let it go.
    auto signal = signal_;
    for (const auto& arrival : arrivals) {
        // Asked again before each notice, because the listener before it may have closed the
        // group; the remaining notices are then discarded.
        if (!open_) break;
        signal->dispatch(arrival.id, this, arrival.data);
    }
}

// The checks run from the frame to its sender: group, own echo, receiver, departed, known member,
// matching endpoint. The departed check precedes the Hello branch, or a member that left would be
// taken back by its next announcement.
void PeerGroup::handle(const Datagram& datagram, std::vector<Arrival>& out) {
    std::string reason;
    auto decoded = PeerEnvelope::decode(datagram.bytes, reason);
    if (!decoded) return drop(reason, datagram.from);
    PeerEnvelope& e = *decoded;
    if (e.group != options_.name) return drop("a datagram of another group", datagram.from);
    if (e.sender == peerId_) return;  // the own announcements, looped back
    if (e.receiver != 0 && e.receiver != peerId_) return drop("a datagram addressed to another member", datagram.from);
    if (departed_.count(e.sender) != 0) return drop("a datagram from a member that has left", datagram.from);

    if (e.kind == PeerEnvelope::Kind::Hello) return handleHello(e, datagram.from, out);
    const auto it = members_.find(e.sender);
    if (it == members_.end()) return drop("a datagram from no member of the group", datagram.from);
    Member& member = it->second;
    if (!(member.endpoint == datagram.from)) {
        return drop("a datagram whose sender is not the member it came from", datagram.from);
    }
    // Refreshed only once the endpoint has matched, so a datagram from elsewhere that uses a
    // member's id cannot keep it from expiring.
    member.lastHeard = clock_.now();
    switch (e.kind) {
        case PeerEnvelope::Kind::Bye:
            // This erases the entry that `member` refers to, so nothing after the switch may use
            // it.
            memberLeft(e.sender, out);
            break;
        case PeerEnvelope::Kind::Ack:
            // Erasing a number that is no longer there does nothing, so a repeated Ack does no
            // harm.
            member.unacked.erase(e.sequence);
            break;
        case PeerEnvelope::Kind::Payload:
            handleData(std::move(e), member, out);
            break;
        case PeerEnvelope::Kind::Hello:
            break;
    }
}

// A Hello from a known member just refreshes its time. A newcomer is added and, if it spoke to the
// whole group, answered directly. That answer names its receiver, so it is not answered in turn
// and two members cannot go on greeting each other.
void PeerGroup::handleHello(const PeerEnvelope& e, const Endpoint& from, std::vector<Arrival>& out) {
    if (auto it = members_.find(e.sender); it != members_.end()) {
        if (!(it->second.endpoint == from)) return drop("an announcement whose sender is not the member it came from",
                                                        from);
        it->second.lastHeard = clock_.now();
        return;
    }
    if (members_.size() >= MAX_MEMBERS) return drop("an announcement beyond the group's size", from);
    Member& member = members_[e.sender];
    member.endpoint = from;
    member.lastHeard = clock_.now();
    // Answer a newcomer at once, so it need not wait for the next announcement.
    if (e.receiver == 0) sendControl(PeerEnvelope::Kind::Hello, e.sender, 0, &from);
    out.push_back({PeerNetStatus::NEIGHBOR_JOINED, PeerEnvelope::groupAddressOf(e.sender)});
}

// Acknowledges a frame, then hands on as much of the stream as is now complete. With 1 as the next
// number, 1 to 256 are accepted and 257 is dropped.
void PeerGroup::handleData(PeerEnvelope e, Member& member, std::vector<Arrival>& out) {
    const std::uint32_t sequence = e.sequence;
    // Beyond what an honest member can have waiting: not acknowledged, so nothing is lost if it was real.
    if (sequence >= member.nextInSequence + MAX_UNACKED) {
        return drop("a sequence number far ahead of the stream", member.endpoint);
    }
    // Sent even for a duplicate: a second copy may mean that the first Ack was lost, and without a
    // new one the sender would go on resending and finally give this member up.
    sendControl(PeerEnvelope::Kind::Ack, e.sender, sequence, &member.endpoint);
    // An earlier copy was handed on or is waiting: this one is a duplicate.
    if (sequence < member.nextInSequence || member.early.count(sequence) != 0) return;
    member.early.emplace(sequence, std::move(e));
    // Drains the run that has become complete. If 5 is next and 6 and 7 are waiting, the arrival
    // of 5 hands on 5, 6 and 7 and leaves 8 as next; had 8 come instead, it would just wait.
    for (auto it = member.early.find(member.nextInSequence); it != member.early.end();
         it = member.early.find(member.nextInSequence)) {
        auto notice = std::make_shared<PeerMessageNotice>();
        notice->payload = std::move(it->second.payload);
        notice->from = PeerEnvelope::groupAddressOf(it->second.sender);
        notice->fromLocal = true;  // every message is sent straight to the member it is for
        const bool posted = (it->second.flags & PeerEnvelope::FLAG_POSTED) != 0;
        out.push_back({posted ? PeerNetStatus::POSTING_ARRIVED : PeerNetStatus::DIRECTED_ARRIVED, notice});
        member.early.erase(it);
        ++member.nextInSequence;
    }
}

// A member is given up for silence or for a message that has used up its sends. With the default
// timing a message goes out at 0, 200 and so on to 1800 ms, ten sends, and at about 2000 ms its
// receiver is taken to have left.
void PeerGroup::resendAndExpire(std::vector<Arrival>& out) {
    const double now = clock_.now();
    // Ids are collected first because memberLeft erases from the map that the loop is walking.
    std::vector<std::uint64_t> gone;
    for (auto& [id, member] : members_) {
        bool exhausted = now - member.lastHeard > timing_.silenceLimitMs;
        for (auto& [sequence, outgoing] : member.unacked) {
            // Once the member is given up, its remaining messages are not resent.
            if (exhausted || outgoing.resendAt > now) continue;
            if (outgoing.sends >= timing_.maxSends) {
                exhausted = true;
                continue;
            }
            link_->sendTo(member.endpoint, outgoing.bytes);
            ++outgoing.sends;
            outgoing.resendAt = now + timing_.resendAfterMs;
        }
        if (exhausted) gone.push_back(id);
    }
    for (auto id : gone) memberLeft(id, out);
}

// Erasing first makes a second call for the same id do nothing, so one departure raises one
// notice. The set answers lookups and the deque keeps their order; both must change together. When
// id 1025 is added the oldest is forgotten, and that member could join again as a new one.
void PeerGroup::memberLeft(std::uint64_t id, std::vector<Arrival>& out) {
    if (members_.erase(id) == 0) return;
    // Its stream state is gone with it, so it is not taken back; made-up members could fill this, so it is bounded.
    if (departed_.insert(id).second) departedOrder_.push_back(id);
    if (departedOrder_.size() > MAX_DEPARTED) {
        departed_.erase(departedOrder_.front());
        departedOrder_.pop_front();
    }
    out.push_back({PeerNetStatus::NEIGHBOR_LEFT, PeerEnvelope::groupAddressOf(id)});
}

}  // namespace vesk::platform
