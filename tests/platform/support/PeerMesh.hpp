#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/net/PeerGroup.hpp"
#include "platform/net/PeerNetConnection.hpp"
#include "platform/net/PeerNetStatus.hpp"

namespace vesk::platform::test {

// Several members of one peer group, each on its own connection, driven together on one manual clock: what each
// member heard is recorded in order. The links are whatever the factory makes (in memory, or sockets).
class PeerMesh {
public:
    // What one member heard from its group, in order.
    struct Heard {
        std::vector<std::string> joined, left;
        std::vector<std::string> payloads;  // "<from>: <payload>" for posted and directed messages alike
    };

    PeerMesh(std::size_t members, std::function<std::unique_ptr<IDatagramLink>(std::size_t member)> links,
             PeerGroup::Timing timing = {}) {
        heard.reserve(members);  // records are held by address
        for (std::size_t i = 0; i < members; ++i) {
            auto net = std::make_shared<PeerNetConnection>([links, i] { return links(i); }, clock,
                                                           0x1000 + i, timing);
            net->connect(PeerNetConnection::SERVERLESS);
            auto group = net->joinGroup(options());
            nets.push_back(net);
            groups.push_back(group);
            heard.emplace_back();
            if (!group) continue;
            auto* record = &heard.back();
            group->signal()->add("record", [record](const std::string& id, Object*, const Data& data) {
                if (id == PeerNetStatus::NEIGHBOR_JOINED) record->joined.push_back(dataCast<std::string>(data));
                if (id == PeerNetStatus::NEIGHBOR_LEFT) record->left.push_back(dataCast<std::string>(data));
                if (id == PeerNetStatus::POSTING_ARRIVED || id == PeerNetStatus::DIRECTED_ARRIVED) {
                    const auto notice = dataCast<std::shared_ptr<PeerMessageNotice>>(data);
                    record->payloads.push_back(notice->from + ": " + notice->payload);
                }
            });
        }
    }

    // The group's options every member uses.
    static PeerGroupOptions options() {
        PeerGroupOptions s("lv.vesk.Vesk");
        s.postingEnabled = s.routingEnabled = s.multicastEnabled = s.ipMulticastMemberUpdatesEnabled = true;
        s.ipMulticastAddress = "225.225.0.1:3000";
        return s;
    }

    // A frame of the group, as a test forges it.
    static PeerEnvelope frame(PeerEnvelope::Kind kind, std::uint64_t sender, std::uint64_t receiver,
                              std::uint32_t sequence, std::string payload = {}) {
        PeerEnvelope e;
        e.kind = kind;
        e.group = options().name;
        e.sender = sender;
        e.receiver = receiver;
        e.sequence = sequence;
        e.payload = std::move(payload);
        return e;
    }

    std::string address(std::size_t member) const { return nets[member]->groupAddress(); }

    // Moves the clock on in steps of `stepMs`, pumping every open group after each, until `done` holds or
    // `steps` steps have passed; whether it holds.
    bool runUntil(const std::function<bool()>& done, int steps = 500, double stepMs = 10) {
        for (int i = 0; i < steps; ++i) {
            if (done()) return true;
            clock.advance(stepMs);
            for (const auto& group : groups) {
                if (group && group->isOpen()) group->pump();
            }
        }
        return done();
    }

    // Runs until every member knows every other one.
    bool meet() {
        return runUntil([this] {
            for (const auto& group : groups) {
                if (!group || group->neighbors().size() != groups.size() - 1) return false;
            }
            return true;
        });
    }

    Clock clock;
    std::vector<std::shared_ptr<PeerNetConnection>> nets;
    std::vector<std::shared_ptr<PeerGroup>> groups;
    std::vector<Heard> heard;
};

}  // namespace vesk::platform::test
