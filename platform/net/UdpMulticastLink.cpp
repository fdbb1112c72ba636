/*
 * Exchanges datagrams with a multicast group and its single members over two non-blocking IPv4
 * sockets. open() sets up both sockets or leaves both closed; after that, sends go out through one
 * and receive() polls the two in turn. A descriptor of -1 means closed: sends then return false
 * and receive() gives nothing, so both may be called before open() or after close().
 */
#include "platform/net/UdpMulticastLink.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/net/PeerEnvelope.hpp"

namespace vesk::platform {

namespace {

// Endpoint keeps address and port in host byte order, while the socket calls want network order:
// port 0x1234 is stored as the bytes 12 34 on any host. receiveFrom() converts back.
sockaddr_in toSockaddr(const Endpoint& endpoint) {
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = htonl(endpoint.address);
    out.sin_port = htons(endpoint.port);
    return out;
}

// Returns false so that open() can report and give up in one statement.
bool failed(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

// Close-on-exec keeps the socket out of programs this process starts. On failure the result is
// negative and `error` is filled.
int openSocket(std::string& error) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) failed(error, "socket");
    return fd;
}

}  // namespace

// A virtual call from a destructor runs this class's own close(), which does nothing for sockets
// already closed.
UdpMulticastLink::~UdpMulticastLink() { close(); }

// Closing first lets a link be opened again, for another group too, without leaking the old
// descriptors.
bool UdpMulticastLink::open(const Endpoint& group, std::string& error) {
    close();
    group_ = group;
    groupSocket_ = openSocket(error);
    if (groupSocket_ < 0) return false;
    const int on = 1;
    // Several members on one host share the group's port.
    if (::setsockopt(groupSocket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::setsockopt(groupSocket_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0) {
        close();
        return failed(error, "reusing the group's port");
    }
    sockaddr_in bindTo = toSockaddr(Endpoint{INADDR_ANY, group.port});
    if (::bind(groupSocket_, reinterpret_cast<const sockaddr*>(&bindTo), sizeof bindTo) != 0) {
        close();
        return failed(error, "binding the group's port " + std::to_string(group.port));
    }
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = htonl(group.address);
    membership.imr_interface.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(groupSocket_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        close();
        return failed(error, "joining the multicast group " + group.toString());
    }

    ownSocket_ = openSocket(error);
    if (ownSocket_ < 0) {
        close();
        return false;
    }
    const unsigned char loop = 1, ttl = 1;  // members on this host hear each other; nothing leaves the LAN
    // Port 0 has the system pick a free port, so members on one host differ in their own endpoint
    // although they share the group's port.
    sockaddr_in any = toSockaddr(Endpoint{INADDR_ANY, 0});
    if (::setsockopt(ownSocket_, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop) != 0 ||
        ::setsockopt(ownSocket_, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) != 0 ||
        ::bind(ownSocket_, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        close();
        return failed(error, "opening the member's own port");
    }
    return true;
}

bool UdpMulticastLink::sendToGroup(const std::string& bytes) { return sendTo(group_, bytes); }

// One attempt without waiting: a full send buffer gives false, and the caller decides whether to
// try again.
bool UdpMulticastLink::sendTo(const Endpoint& to, const std::string& bytes) {
    if (ownSocket_ < 0) return false;
    const sockaddr_in address = toSockaddr(to);
    const ssize_t sent = ::sendto(ownSocket_, bytes.data(), bytes.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return sent == static_cast<ssize_t>(bytes.size());
}

std::optional<Datagram> UdpMulticastLink::receiveFrom(int socket) {
    if (socket < 0) return std::nullopt;
    // One byte more than the largest frame, so that an oversized datagram shows as such instead of being cut.
    std::array<char, PeerEnvelope::MAX_DATAGRAM + 1> buffer{};
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got = ::recvfrom(socket, buffer.data(), buffer.size(), MSG_TRUNC,
                                   reinterpret_cast<sockaddr*>(&from), &fromLength);
    // An empty queue and a real error look alike to the caller. A datagram without content gives 0
    // and is still returned, with empty bytes.
    if (got < 0) return std::nullopt;
    Datagram out;
    out.from = Endpoint{ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
    // With MSG_TRUNC `got` is the datagram's real length; a longer one keeps its first bytes and fails to decode.
    out.bytes.assign(buffer.data(), std::min(static_cast<std::size_t>(got), buffer.size()));
    return out;
}

std::optional<Datagram> UdpMulticastLink::receive() {
    const int first = groupFirst_ ? groupSocket_ : ownSocket_;
    const int second = groupFirst_ ? ownSocket_ : groupSocket_;
    // The order flips on every call, even when nothing arrives. If the first socket is empty the
    // second is read in the same call, so no result means that neither gave a datagram.
    groupFirst_ = !groupFirst_;
    if (auto datagram = receiveFrom(first)) return datagram;
    return receiveFrom(second);
}

void UdpMulticastLink::close() {
    if (groupSocket_ >= 0) ::close(groupSocket_);
    if (ownSocket_ >= 0) ::close(ownSocket_);
    groupSocket_ = ownSocket_ = -1;
}

}  // namespace vesk::platform
