#include "platform/net/Endpoint.hpp"

#include <charconv>

namespace vesk::platform {

std::string Endpoint::toString() const {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xff) + "." +
           std::to_string((address >> 8) & 0xff) + "." + std::to_string(address & 0xff) + ":" + std::to_string(port);
}

std::optional<Endpoint> Endpoint::parse(const std::string& text) {
    Endpoint out;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Parts 0 to 3 are octets, followed by '.', '.', '.' and ':'; part 4 is the port and must end
    // the text.
    for (int part = 0; part < 5; ++part) {
        unsigned value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        // Signs and spaces are refused by from_chars. Leading zeros pass up to five digits, so
        // "00001" reads as 1 but "000001" fails.
        if (ec != std::errc() || next == p || next - p > 5) return std::nullopt;
        p = next;
        if (part < 4) {
            if (value > 255 || p == end || *p != (part < 3 ? '.' : ':')) return std::nullopt;
            out.address = (out.address << 8) | value;
            ++p;
        } else {
            if (value == 0 || value > 65535 || p != end) return std::nullopt;
            out.port = static_cast<std::uint16_t>(value);
        }
    }
    return out;
}

}  // namespace vesk::platform
