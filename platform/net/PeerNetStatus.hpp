#pragma once

#include <string>

namespace vesk::platform {

// The status notices of the LAN peer service: raised on a PeerNetConnection's signal (the connection's and the
// joins') and on a PeerGroup's signal (members and messages), with the connection or the group as target.
class PeerNetStatus {
public:
    static inline const std::string CONNECT_SUCCESS = "PeerNet.Connect.Success";  // no data
    static inline const std::string CONNECT_FAILED = "PeerNet.Connect.Failed";    // no data
    static inline const std::string CONNECT_CLOSED = "PeerNet.Connect.Closed";    // no data
    static inline const std::string GROUP_JOIN_SUCCESS = "PeerNet.Group.JoinSuccess";  // data: the PeerGroup
    static inline const std::string GROUP_JOIN_FAILED = "PeerNet.Group.JoinFailed";    // data: the reason
    static inline const std::string GROUP_CLOSED = "PeerNet.Group.Closed";             // no data

    // On the group's signal; data: the member's group address (std::string).
    static inline const std::string NEIGHBOR_JOINED = "PeerGroup.Neighbor.Joined";
    static inline const std::string NEIGHBOR_LEFT = "PeerGroup.Neighbor.Left";
    // On the group's signal; data: the message (std::shared_ptr<PeerMessageNotice>).
    static inline const std::string POSTING_ARRIVED = "PeerGroup.Posting.Arrived";
    static inline const std::string DIRECTED_ARRIVED = "PeerGroup.Directed.Arrived";
};

// A message that arrived at a member.
struct PeerMessageNotice {
    std::string payload;  // as sent
    std::string from;     // the sending member's group address
    bool fromLocal = false;  // set when this member is where the message was going
};

}  // namespace vesk::platform
