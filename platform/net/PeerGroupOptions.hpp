#pragma once

#include <string>

namespace vesk::platform {

// What a peer group is: its name and how its members reach each other.
struct PeerGroupOptions {
    std::string name;                       // every member of the group uses the same
    bool postingEnabled = false;            // posting to all members
    bool routingEnabled = false;            // messages directed to one member
    bool multicastEnabled = false;          // members reach each other over the LAN without a server
    bool ipMulticastMemberUpdatesEnabled = false;  // members announce themselves over IP multicast
    std::string ipMulticastAddress;         // "a.b.c.d:port" of the multicast group

    explicit PeerGroupOptions(std::string groupName = {}) : name(std::move(groupName)) {}
};

}  // namespace vesk::platform
