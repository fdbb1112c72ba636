#pragma once

#include "platform/net/IDatagramLink.hpp"

namespace vesk::platform {

// The datagram link over POSIX UDP sockets: one socket bound to the group's port that has joined the multicast
// group, and one on a port of its own from which everything is sent, so that members learn each other's
// endpoint from what they hear. Multicast loops back, so members on one host hear each other.
class UdpMulticastLink : public IDatagramLink {
public:
    UdpMulticastLink() = default;
    ~UdpMulticastLink() override;
    UdpMulticastLink(const UdpMulticastLink&) = delete;
    UdpMulticastLink& operator=(const UdpMulticastLink&) = delete;

    bool open(const Endpoint& group, std::string& error) override;
    bool sendToGroup(const std::string& bytes) override;
    bool sendTo(const Endpoint& to, const std::string& bytes) override;
    std::optional<Datagram> receive() override;
    void close() override;

private:
    // Reads one datagram from a socket without waiting.
    std::optional<Datagram> receiveFrom(int socket);

    Endpoint group_;
    int groupSocket_ = -1;  // bound to the group's port, member of the group
    int ownSocket_ = -1;    // the member's own endpoint; every send leaves from it
    bool groupFirst_ = true;  // which socket is read first, alternated so neither starves the other
};

}  // namespace vesk::platform
