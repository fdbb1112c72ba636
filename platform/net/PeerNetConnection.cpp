#include "platform/net/PeerNetConnection.hpp"

#include <iostream>
#include <random>

#include "platform/net/PeerNetStatus.hpp"
#include "platform/net/UdpMulticastLink.hpp"

namespace vesk::platform {

namespace {

// A peer id is a name on the network, not a draw of the game: it comes from the system's entropy. The shared
// random source starts from the same seed on every device, so ids drawn from it would meet, and two members with
// one id take each other's datagrams for their own.
std::uint64_t makePeerId() {
    std::random_device entropy;
    std::uint64_t id = 0;
    while (id == 0) id = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    return id;
}

}  // namespace

PeerNetConnection::PeerNetConnection(LinkFactory links, Clock& clock, std::optional<std::uint64_t> peerId,
                                     PeerGroup::Timing timing)
    : links_(std::move(links)),
      clock_(clock),
      timing_(timing),
      peerId_(peerId && *peerId != 0 ? *peerId : makePeerId()) {
    if (!links_) links_ = [] { return std::make_unique<UdpMulticastLink>(); };
}

PeerNetConnection::~PeerNetConnection() { dispose(); }

void PeerNetConnection::raise(const std::string& id, const Data& data) {
    auto keep = sharedSelf();
    auto signal = signal_;
    if (signal) signal->dispatch(id, this, data);
}

void PeerNetConnection::connect(const std::string& url) {
    if (connected_) return;
    if (url != SERVERLESS) {
        std::cerr << "vesk: the LAN peer service connects only to \"" << SERVERLESS << "\", not to \"" << url
                  << "\"\n";
        raise(PeerNetStatus::CONNECT_FAILED);
        return;
    }
    connected_ = true;
    raise(PeerNetStatus::CONNECT_SUCCESS);
}

std::shared_ptr<PeerGroup> PeerNetConnection::joinGroup(const PeerGroupOptions& options) {
    if (!connected_) return nullptr;
    if (group_) group_->close();
    group_ = std::make_shared<PeerGroup>(options, peerId_, links_(), clock_, timing_);
    auto group = group_;
    std::string error;
    if (!group->open(error)) {
        std::cerr << "vesk: joining the LAN peer group \"" << options.name << "\" failed: " << error << "\n";
        group_.reset();
        raise(PeerNetStatus::GROUP_JOIN_FAILED, error);
        return nullptr;
    }
    raise(PeerNetStatus::GROUP_JOIN_SUCCESS, group);
    return group;
}

void PeerNetConnection::close() {
    if (!connected_) return;
    connected_ = false;
    if (auto group = std::move(group_)) {
        group->close();
        raise(PeerNetStatus::GROUP_CLOSED);
    }
    // Closing is reported asynchronously, as a real service does; whoever stops listening meanwhile hears nothing.
    // The pending notice is cancelled when the connection is disposed of or destroyed.
    closeNotice_ = clock_.callLater(0, [this] {
        closeNotice_ = 0;
        raise(PeerNetStatus::CONNECT_CLOSED);
    });
}

void PeerNetConnection::dispose() {
    if (closeNotice_ != 0) clock_.cancel(closeNotice_);
    closeNotice_ = 0;
    if (group_) group_->close();
    group_.reset();
    connected_ = false;
    if (signal_) signal_->removeAll();
}

}  // namespace vesk::platform
