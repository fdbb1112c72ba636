#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Timer.hpp"
#include "platform/net/IDatagramLink.hpp"
#include "platform/net/PeerEnvelope.hpp"
#include "platform/net/PeerGroupOptions.hpp"

namespace vesk::platform {

// A joined LAN peer group, without a server: members announce themselves over IP multicast, and every message to
// a member goes straight to its endpoint with a sequence number, is acknowledged, resent a bounded number of
// times and handed on once, in the order sent. A member that says goodbye, falls silent or stops acknowledging
// leaves the group. Everything that arrives is checked: a datagram that is not a well-formed frame of this group,
// whose sender is not the member it came from, or that is addressed to another member, is dropped with a
// diagnostic. Notices (PeerNetStatus) are raised on the group's signal from pump(), on the app's one thread.
class PeerGroup : public Object {
public:
    // The pacing of the protocol, in milliseconds of the clock.
    struct Timing {
        double pumpPeriodMs = 20;     // how often the timer pumps while the group is open
        double helloPeriodMs = 500;   // how often a member announces itself
        double resendAfterMs = 200;   // how long a message waits for its acknowledgement before it is resent
        int maxSends = 10;            // sends of one message before its receiver is taken to have left
        double silenceLimitMs = 3000; // a member heard from for this long has left
    };
    static constexpr std::size_t MAX_MEMBERS = 16;   // members kept at once; more announcements are dropped
    static constexpr std::size_t MAX_UNACKED = 256;  // messages waiting for one member; more are refused
    static constexpr int MAX_DATAGRAMS_PER_PUMP = 512;
    static constexpr std::size_t MAX_DEPARTED = 1024;  // members remembered as gone; the oldest are forgotten

    PeerGroup(PeerGroupOptions options, std::uint64_t peerId, std::unique_ptr<IDatagramLink> link, Clock& clock,
              Timing timing);
    ~PeerGroup() override;

    // Opens the link, announces the member and starts pumping; false with the reason in `error`.
    bool open(std::string& error);
    // Says goodbye, closes the link and stops; nothing is raised afterwards. Safe to call twice.
    void close();
    bool isOpen() const { return open_; }

    // Sends the payload to every member known now; false when it is not open or the payload is too long.
    bool post(const std::string& payload);
    // Sends the payload to the member whose group address is `address`; false when no such member is known. The
    // own address is the nearest to itself: such a payload arrives here, on the next pump.
    bool sendToNearest(const std::string& address, const std::string& payload);

    // Reads what has arrived, resends what waits too long, announces the member and drops silent members.
    void pump();

    // The group's signal (PeerNetStatus ids with the group as target).
    const std::shared_ptr<Signal>& signal() const { return signal_; }
    const PeerGroupOptions& options() const { return options_; }
    // The own group address, and those of the members known now.
    std::string address() const { return PeerEnvelope::groupAddressOf(peerId_); }
    std::vector<std::string> neighbors() const;
    // Datagrams dropped as malformed, forged or unexpected so far.
    int droppedCount() const { return dropped_; }

private:
    struct Outgoing {
        std::string bytes;
        double resendAt = 0;
        int sends = 0;
    };
    struct Member {
        Endpoint endpoint;
        double lastHeard = 0;
        std::uint32_t nextOutSequence = 1;
        std::map<std::uint32_t, Outgoing> unacked;  // sent, not yet acknowledged
        std::uint32_t nextInSequence = 1;           // the next one to hand on
        std::map<std::uint32_t, PeerEnvelope> early;  // arrived ahead of a missing one
    };
    struct Arrival {
        std::string id;
        Data data;
    };

    void handle(const Datagram& datagram, std::vector<Arrival>& out);
    void handleHello(const PeerEnvelope& e, const Endpoint& from, std::vector<Arrival>& out);
    void handleData(PeerEnvelope e, Member& member, std::vector<Arrival>& out);
    bool sendData(std::uint64_t to, Member& member, const std::string& payload, std::uint8_t flags);
    void sendControl(PeerEnvelope::Kind kind, std::uint64_t to, std::uint32_t sequence, const Endpoint* endpoint);
    void resendAndExpire(std::vector<Arrival>& out);
    void memberLeft(std::uint64_t id, std::vector<Arrival>& out);
    void drop(const std::string& reason, const Endpoint& from);
    PeerEnvelope frame(PeerEnvelope::Kind kind, std::uint64_t to) const;

    PeerGroupOptions options_;
    std::uint64_t peerId_;
    std::unique_ptr<IDatagramLink> link_;
    Clock& clock_;
    Timing timing_;
    Timer pumpTimer_;
    std::shared_ptr<Signal> signal_ = std::make_shared<Signal>();
    bool open_ = false;
    double nextHelloAt_ = 0;
    std::map<std::uint64_t, Member> members_;  // by peer id
    std::vector<std::string> toSelf_;          // payloads sent to the own address, raised on the next pump
    std::set<std::uint64_t> departed_;         // members that left; not taken back
    std::deque<std::uint64_t> departedOrder_;  // the same, oldest first
    int dropped_ = 0;
};

}  // namespace vesk::platform
