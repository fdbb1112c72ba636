#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vesk::platform {

// An IPv4 address and port, in host byte order.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
    // "a.b.c.d:port", for diagnostics.
    std::string toString() const;
    // The endpoint of "a.b.c.d:port", or nothing when the text is not one.
    static std::optional<Endpoint> parse(const std::string& text);
};

}  // namespace vesk::platform
