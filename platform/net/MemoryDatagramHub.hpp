#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/net/IDatagramLink.hpp"

namespace vesk::platform {

// An in-memory network for tests and the fuzzer: links made by one hub reach each other as UDP members would,
// each with an endpoint of its own, without any socket. A datagram waits in the receiver's queue until read.
class MemoryDatagramHub : public std::enable_shared_from_this<MemoryDatagramHub> {
public:
    // A new link on this hub (not yet open); its endpoint is 127.0.0.1 and a port of its own.
    std::unique_ptr<IDatagramLink> makeLink();
    // Puts a datagram into the queue of whoever has `to` (the group's endpoint reaches every open member).
    void deliver(const Endpoint& from, const Endpoint& to, const std::string& bytes);

private:
    class Link;
    struct Station {
        bool open = false;
        Endpoint group;
        std::deque<Datagram> queue;
    };
    std::map<std::uint16_t, Station> stations_;  // by port
    std::uint16_t nextPort_ = 40000;
};

}  // namespace vesk::platform
