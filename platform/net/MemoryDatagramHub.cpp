/*
 * Carries datagrams between links through queues in one map of stations keyed by port. Each link
 * knows its port and shares the hub; sending goes through deliver(), which copies the bytes into
 * every matching open station, and receive() takes from the front of the link's own queue.
 */
#include "platform/net/MemoryDatagramHub.hpp"

namespace vesk::platform {

namespace {
constexpr std::uint32_t LOOPBACK = 0x7f000001;
}

// Shares ownership of the hub, so the stations outlive every link that uses them.
class MemoryDatagramHub::Link : public IDatagramLink {
public:
    Link(std::shared_ptr<MemoryDatagramHub> hub, std::uint16_t port) : hub_(std::move(hub)), port_(port) {}
    ~Link() override { close(); }

    bool open(const Endpoint& group, std::string&) override {
        auto& station = hub_->stations_[port_];
        station.open = true;
        station.group = group;
        return true;
    }
    bool sendToGroup(const std::string& bytes) override {
        auto& station = hub_->stations_[port_];
        if (!station.open) return false;
        hub_->deliver(self(), station.group, bytes);
        return true;
    }
    // True means the datagram was handed to the hub, even if no open station has that endpoint.
    bool sendTo(const Endpoint& to, const std::string& bytes) override {
        if (!hub_->stations_[port_].open) return false;
        hub_->deliver(self(), to, bytes);
        return true;
    }
    std::optional<Datagram> receive() override {
        auto& queue = hub_->stations_[port_].queue;
        if (queue.empty()) return std::nullopt;
        Datagram out = std::move(queue.front());
        queue.pop_front();
        return out;
    }
    // The station stays in the map but loses its unread datagrams, so a link opened again starts
    // with an empty queue.
    void close() override {
        auto& station = hub_->stations_[port_];
        station.open = false;
        station.queue.clear();
    }

private:
    Endpoint self() const { return Endpoint{LOOPBACK, port_}; }

    std::shared_ptr<MemoryDatagramHub> hub_;
    std::uint16_t port_;
};

std::unique_ptr<IDatagramLink> MemoryDatagramHub::makeLink() {
    const std::uint16_t port = nextPort_++;
    // Indexing creates the station, closed until the link's open().
    stations_[port];
    // Needs a hub owned by a shared_ptr; otherwise shared_from_this() throws.
    return std::make_unique<Link>(shared_from_this(), port);
}

void MemoryDatagramHub::deliver(const Endpoint& from, const Endpoint& to, const std::string& bytes) {
    for (auto& [port, station] : stations_) {
        if (!station.open) continue;
        // Address and port must both match the station's own group. A station that matches both
        // ways still gets one copy.
        const bool toGroup = to == station.group;
        const bool toThis = to.address == LOOPBACK && to.port == port;
        // Multicast loops back to its sender, as on a socket.
        if (toGroup || toThis) station.queue.push_back(Datagram{from, bytes});
    }
}

}  // namespace vesk::platform
