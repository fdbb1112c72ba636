#include "net/support/NetNamespace.hpp"

#include <arpa/inet.h>
#include <net/if.h>
#include <net/route.h>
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
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

sockaddr_in ipv4(const char* address) {
    sockaddr_in out{};
    out.sin_family = AF_INET;
    ::inet_pton(AF_INET, address, &out.sin_addr);
    return out;
}

std::vector<std::string> interfaces() {
    std::vector<std::string> names;
    if (struct if_nameindex* list = ::if_nameindex()) {
        for (struct if_nameindex* it = list; it->if_index != 0; ++it) names.emplace_back(it->if_name);
        ::if_freenameindex(list);
    }
    return names;
}

}  // namespace

std::optional<std::string> enterPrivateNetwork() {
    // As root a network namespace is made directly; otherwise inside a user namespace of our own, where allowed.
    if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        return failure("making a network namespace");
    }
    Socket control;
    if (control.fd < 0) return failure("socket");
    ifreq lo{};
    std::strncpy(lo.ifr_name, "lo", IFNAMSIZ - 1);
    if (::ioctl(control.fd, SIOCGIFFLAGS, &lo) != 0) return failure("reading the loopback's flags");
    lo.ifr_flags = static_cast<short>(lo.ifr_flags | IFF_UP);
    if (::ioctl(control.fd, SIOCSIFFLAGS, &lo) != 0) return failure("bringing the loopback up");

    rtentry route{};
    const sockaddr_in destination = ipv4("224.0.0.0"), mask = ipv4("240.0.0.0");
    std::memcpy(&route.rt_dst, &destination, sizeof destination);
    std::memcpy(&route.rt_genmask, &mask, sizeof mask);
    route.rt_flags = RTF_UP;
    char device[] = "lo";
    route.rt_dev = device;
    if (::ioctl(control.fd, SIOCADDRT, &route) != 0) return failure("adding the multicast route on the loopback");

    const auto names = interfaces();
    if (names != std::vector<std::string>{"lo"}) {
        std::string all;
        for (const auto& name : names) all += " " + name;
        return "the namespace holds other interfaces than the loopback:" + all;
    }
    return std::nullopt;
}

}  // namespace vesk::net::test
