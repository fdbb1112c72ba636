/*
 * Decides the fate of each outgoing datagram by three random draws, then passes it to the inner
 * link, drops it, or parks it in held_ until the next send.
 */
#include "platform/net/FaultyDatagramLink.hpp"

namespace vesk::platform {

FaultyDatagramLink::FaultyDatagramLink(std::unique_ptr<IDatagramLink> inner, Faults faults, Random& random)
    : inner_(std::move(inner)), faults_(faults), random_(random) {}

void FaultyDatagramLink::sendNow(const Held& datagram) {
    if (datagram.to) {
        inner_->sendTo(*datagram.to, datagram.bytes);
    } else {
        inner_->sendToGroup(datagram.bytes);
    }
}

bool FaultyDatagramLink::send(const std::optional<Endpoint>& to, const std::string& bytes) {
    // Each fault draws once per datagram, in this order, so a scripted source picks exactly which one happens.
    const bool lose = random_.next() < faults_.loss;
    const bool duplicate = random_.next() < faults_.duplication;
    const bool holdBack = random_.next() < faults_.reordering;
    Held datagram{to, bytes};
    // Loss wins over the other faults, and a datagram held back is not duplicated. With one
    // already held, a new one goes out at once, as there is a single slot.
    if (lose) {
        ++counts_.lost;
    } else if (holdBack && !held_) {
        ++counts_.reordered;
        held_ = std::move(datagram);
        return true;
    } else {
        sendNow(datagram);
        if (duplicate) {
            ++counts_.duplicated;
            sendNow(datagram);
        }
    }
    // Reached after a lost datagram too. If A is held and B is sent, the inner link sees B, then
    // A.
    if (held_) {
        const Held late = std::move(*held_);
        held_.reset();
        sendNow(late);
    }
    return true;
}

void FaultyDatagramLink::close() {
    // A datagram still held is dropped, not sent late.
    held_.reset();
    inner_->close();
}

}  // namespace vesk::platform
