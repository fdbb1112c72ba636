#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Random.hpp"
#include "platform/net/IDatagramLink.hpp"

namespace vesk::platform {

// A link that loses, duplicates and reorders what it sends, drawing from the given random source: the
// faults of a real network, made repeatable for tests. It wraps the link that really sends.
class FaultyDatagramLink : public IDatagramLink {
public:
    // Chances in [0, 1] that a datagram sent is lost, sent twice, or held back until after the next one.
    struct Faults {
        double loss = 0.0;
        double duplication = 0.0;
        double reordering = 0.0;
    };

    FaultyDatagramLink(std::unique_ptr<IDatagramLink> inner, Faults faults, Random& random);

    bool open(const Endpoint& group, std::string& error) override { return inner_->open(group, error); }
    bool sendToGroup(const std::string& bytes) override { return send(std::nullopt, bytes); }
    bool sendTo(const Endpoint& to, const std::string& bytes) override { return send(to, bytes); }
    std::optional<Datagram> receive() override { return inner_->receive(); }
    void close() override;

    // Changes the chances from the next send on.
    void setFaults(Faults faults) { faults_ = faults; }

    // Datagrams lost, duplicated and held back so far.
    struct Counts {
        int lost = 0;
        int duplicated = 0;
        int reordered = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct Held {
        std::optional<Endpoint> to;  // none: to the group
        std::string bytes;
    };

    bool send(const std::optional<Endpoint>& to, const std::string& bytes);
    void sendNow(const Held& datagram);

    std::unique_ptr<IDatagramLink> inner_;
    Faults faults_;
    Random& random_;
    std::optional<Held> held_;  // the datagram held back, sent after the next one
    Counts counts_;
};

}  // namespace vesk::platform
