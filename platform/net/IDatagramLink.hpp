#pragma once

#include <optional>
#include <string>

#include "platform/net/Endpoint.hpp"

namespace vesk::platform {

// One datagram that arrived and where it came from.
struct Datagram {
    Endpoint from;
    std::string bytes;
};

// What the peer group sends and receives datagrams through: a multicast group and the member's own endpoint.
// Receiving never blocks.
class IDatagramLink {
public:
    virtual ~IDatagramLink() = default;

    // Joins the multicast group and opens the own endpoint; false with the reason in `error` when it cannot.
    virtual bool open(const Endpoint& group, std::string& error) = 0;
    // Sends to every member of the group, and to one endpoint; false when the datagram could not be sent.
    virtual bool sendToGroup(const std::string& bytes) = 0;
    virtual bool sendTo(const Endpoint& to, const std::string& bytes) = 0;
    // The next datagram that has arrived, or nothing.
    virtual std::optional<Datagram> receive() = 0;
    // Leaves the group and closes; sends and receives do nothing afterwards.
    virtual void close() = 0;
};

}  // namespace vesk::platform
