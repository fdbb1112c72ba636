#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/net/IDatagramLink.hpp"
#include "platform/net/PeerGroup.hpp"
#include "platform/net/PeerGroupOptions.hpp"

namespace vesk::platform {

// A connection to the LAN peer service. Only the serverless address is served: connecting needs no server and
// succeeds at once, and groups are then joined over IP multicast. Status notices (PeerNetStatus) are raised on
// its signal with the connection as target.
class PeerNetConnection : public Object {
public:
    // The address that connects without any server.
    static inline const std::string SERVERLESS = "serverless:";

    // Makes the datagram link of a group; by default UDP sockets.
    using LinkFactory = std::function<std::unique_ptr<IDatagramLink>()>;

    // A connection whose groups use `links`, paced by `clock`; its peer id is `peerId` when given (tests), else
    // one of its own, drawn from the system's entropy.
    explicit PeerNetConnection(LinkFactory links = {}, Clock& clock = Clock::main(),
                               std::optional<std::uint64_t> peerId = std::nullopt, PeerGroup::Timing timing = {});
    ~PeerNetConnection() override;

    // Connects to `url`: "PeerNet.Connect.Success" for the serverless address, "PeerNet.Connect.Failed" for any
    // other, raised before it returns.
    void connect(const std::string& url);
    // Joins the group of `options` over this connection and raises "PeerNet.Group.JoinSuccess" or
    // "PeerNet.Group.JoinFailed" before it returns; gives the group, or nothing when not connected or the join
    // failed.
    std::shared_ptr<PeerGroup> joinGroup(const PeerGroupOptions& options);
    // Closes the joined group and the connection; "PeerNet.Connect.Closed" follows on the clock's next turn.
    // Nothing when not connected.
    void close();
    bool connected() const { return connected_; }

    // The connection's peer id and its group address.
    std::uint64_t peerID() const { return peerId_; }
    std::string groupAddress() const { return PeerEnvelope::groupAddressOf(peerId_); }

    const std::shared_ptr<Signal>& signal() const { return signal_; }

    // Stops everything, raises nothing more, and cancels a pending close notice.
    void dispose();

private:
    void raise(const std::string& id, const Data& data = {});

    LinkFactory links_;
    Clock& clock_;
    PeerGroup::Timing timing_;
    std::uint64_t peerId_ = 0;
    bool connected_ = false;
    std::shared_ptr<PeerGroup> group_;  // the group joined over this connection
    std::shared_ptr<Signal> signal_ = std::make_shared<Signal>();
    Clock::TaskId closeNotice_ = 0;
};

}  // namespace vesk::platform
