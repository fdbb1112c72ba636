#include "net/support/NetNamespace.hpp"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vesk::net::test {

namespace {

std::string failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closes a socket when it goes out of scope.
struct Socket {
    explicit Socket(int domain, int type, int protocol = 0) : fd(::socket(domain, type | SOCK_CLOEXEC, protocol)) {}
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd;
};

// The reason when the namespace has any interface besides the loopback.
std::optional<std::string> onlyLoopback() {
    std::vector<std::string> names;
    if (struct if_nameindex* list = ::if_nameindex()) {
        for (struct if_nameindex* it = list; it->if_index != 0; ++it) names.emplace_back(it->if_name);
        ::if_freenameindex(list);
    } else {
        return failure("listing the interfaces");
    }
    if (names == std::vector<std::string>{"lo"}) return std::nullopt;
    std::string all;
    for (const auto& name : names) all += " " + name;
    return "the namespace holds other interfaces than the loopback:" + all;
}

std::optional<std::string> bringLoopbackUp() {
    Socket control(AF_INET, SOCK_DGRAM);
    if (control.fd < 0) return failure("socket");
    ifreq lo{};
    std::strncpy(lo.ifr_name, "lo", IFNAMSIZ - 1);
    if (::ioctl(control.fd, SIOCGIFFLAGS, &lo) != 0) return failure("reading the loopback's flags");
    lo.ifr_flags = static_cast<short>(lo.ifr_flags | IFF_UP);
    if (::ioctl(control.fd, SIOCSIFFLAGS, &lo) != 0) return failure("bringing the loopback up");
    return std::nullopt;
}

// Routes 224.0.0.0/4 over the loopback with 127.0.0.1 as its source. Without a source the kernel finds no address
// of the route's scope on the loopback and multicast leaves from 0.0.0.0, unlike anything a real LAN does.
std::optional<std::string> addMulticastRoute() {
    const unsigned loIndex = ::if_nametoindex("lo");
    if (loIndex == 0) return failure("finding the loopback");
    Socket rtnl(AF_NETLINK, SOCK_RAW, NETLINK_ROUTE);
    if (rtnl.fd < 0) return failure("opening a routing socket");

    struct {
        nlmsghdr header;
        rtmsg route;
        char attributes[64];
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_NEWROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_CREATE | NLM_F_EXCL | NLM_F_ACK;
    request.header.nlmsg_seq = 1;
    request.route.rtm_family = AF_INET;
    request.route.rtm_dst_len = 4;
    request.route.rtm_table = RT_TABLE_MAIN;
    request.route.rtm_protocol = RTPROT_BOOT;
    request.route.rtm_scope = RT_SCOPE_LINK;
    request.route.rtm_type = RTN_UNICAST;
    auto attribute = [&request](unsigned short type, const void* value, std::size_t size) {
        auto* at = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(&request) + NLMSG_ALIGN(request.header.nlmsg_len));
        at->rta_type = type;
        at->rta_len = static_cast<unsigned short>(RTA_LENGTH(size));
        std::memcpy(RTA_DATA(at), value, size);
        request.header.nlmsg_len = NLMSG_ALIGN(request.header.nlmsg_len) + RTA_ALIGN(at->rta_len);
    };
    const in_addr destination{htonl(0xe0000000)}, source{htonl(INADDR_LOOPBACK)};
    const int device = static_cast<int>(loIndex);
    attribute(RTA_DST, &destination, sizeof destination);
    attribute(RTA_OIF, &device, sizeof device);
    attribute(RTA_PREFSRC, &source, sizeof source);

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(rtnl.fd, &request, request.header.nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
                 sizeof kernel) < 0) {
        return failure("asking for the multicast route");
    }
    char answer[512];
    const ssize_t got = ::recv(rtnl.fd, answer, sizeof answer, 0);
    if (got < 0) return failure("reading the answer to the multicast route");
    const auto* reply = reinterpret_cast<const nlmsghdr*>(answer);
    if (!NLMSG_OK(reply, static_cast<unsigned>(got)) || reply->nlmsg_type != NLMSG_ERROR) {
        return std::string("an unexpected answer to the multicast route");
    }
    const auto* result = reinterpret_cast<const nlmsgerr*>(answer + NLMSG_HDRLEN);
    if (result->error != 0) {
        errno = -result->error;
        return failure("adding the multicast route on the loopback");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> enterPrivateNetwork() {
    // As root a network namespace is made directly; otherwise inside a user namespace of our own, where allowed.
    if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        return failure("making a network namespace");
    }
    // Checked first, so nothing is changed in a namespace that is not a new, empty one, and again once it is set up.
    if (auto error = onlyLoopback()) return error;
    if (auto error = bringLoopbackUp()) return error;
    if (auto error = addMulticastRoute()) return error;
    return onlyLoopback();
}

}  // namespace vesk::net::test
