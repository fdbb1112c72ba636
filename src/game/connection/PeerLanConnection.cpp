/*
 * Carries game messages between the members of a peer group as JSON text. Connecting is a chain of
 * notices: connectToServer opens the connection, its success notice starts the join, and the
 * join's notice stores the group and raises CONNECTED. After that, group notices pass through
 * onGroupStatus to onMessage, which drops, relays or raises each payload. The steps share net_,
 * group_ and dispatcher_, which destroy() empties.
 */
#include "game/connection/PeerLanConnection.hpp"

#include <iostream>

#include "game/connection/GameConnectionEvent.hpp"
#include "game/utils/MessageHelper.hpp"
#include "platform/net/PeerNetStatus.hpp"

namespace vesk::game {

using platform::PeerNetStatus;

PeerLanConnection::PeerLanConnection(std::string groupName, std::string url,
                                     std::shared_ptr<platform::PeerNetConnection> net)
    : url_(std::move(url)),
      groupName_(std::move(groupName)),
      net_(net ? std::move(net) : std::make_shared<platform::PeerNetConnection>()),
      dispatcher_(std::make_shared<platform::Signal>()) {
    // Registered before a connect can start, so the first status notice already finds its handler.
    net_->signal()->add(this, &PeerLanConnection::onNetStatus);
}

PeerLanConnection::~PeerLanConnection() { destroy(); }

std::string PeerLanConnection::ownAddress() const { return net_ ? net_->groupAddress() : std::string(); }

void PeerLanConnection::raise(const std::string& id, const platform::Data& data) {
    // Held for the dispatch: a listener may destroy this transport from inside it.
    auto keep = sharedSelf();
    // destroy() resets dispatcher_, so a raise after it finds null here and tells nobody.
    auto signal = dispatcher_;
    if (signal) signal->dispatch(id, this, data);
}

void PeerLanConnection::connectToServer() {
    if (net_) net_->connect(url_);
}

void PeerLanConnection::disconnectFromServer() {
    if (!net_) return;
    // The group is left before its connection closes. DISCONECTED is not raised here but from the
    // CONNECT_CLOSED notice.
    leaveGroup();
    net_->close();
}

void PeerLanConnection::sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!group_ || !msg) return;
    // Overwrites the sender in the caller's own message object. The receiving onMessage drops a
    // payload whose sender differs from the address it came from.
    msg->setSender(ownAddress());
    group_->post(MessageHelper::convertMessageToJSON(msg));
}

void PeerLanConnection::sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!group_ || !msg) return;
    msg->setSender(ownAddress());
    // The receiver travels inside the payload, because a member that gets it on the way reads this
    // field to send it on.
    msg->setReciever(id);
    group_->sendToNearest(id, MessageHelper::convertMessageToJSON(msg));
}

void PeerLanConnection::destroy() {
    // A second call, such as the destructor's after an explicit destroy(), finds net_ null and
    // skips this block.
    if (net_) {
        disconnectFromServer();
        net_->signal()->removeOwner(this);
        // The close notice is still pending: nothing is raised after destroy().
        net_->dispose();
    }
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    leaveGroup();
    net_.reset();
    centralDispatcher_.reset();
}

void PeerLanConnection::leaveGroup() {
    // Moved out first, so group_ is already null if closing the group calls back into this object.
    auto group = std::move(group_);
    group_.reset();
    if (!group) return;
    // Removed before close(), so notices raised by the closing do not reach onGroupStatus.
    group->signal()->removeOwner(this);
    group->close();
}

void PeerLanConnection::createGroup() {
    platform::PeerGroupOptions options(groupName_);
    options.postingEnabled = true;
    options.routingEnabled = true;
    options.multicastEnabled = true;
    options.ipMulticastMemberUpdatesEnabled = true;
    options.ipMulticastAddress = MULTICAST_ADDRESS;
    // The join's outcome arrives as a status notice of the connection, before joinGroup returns.
    net_->joinGroup(options);
}

void PeerLanConnection::onNetStatus(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id == PeerNetStatus::CONNECT_SUCCESS) {
        // CONNECTED has to wait: sending needs group_, which is set only by the join's success
        // notice.
        createGroup();
    } else if (id == PeerNetStatus::CONNECT_FAILED || id == PeerNetStatus::GROUP_JOIN_FAILED) {
        raise(GameConnectionEvent::CONNECTION_FAILED);
    } else if (id == PeerNetStatus::CONNECT_CLOSED) {
        raise(GameConnectionEvent::DISCONECTED);
    } else if (id == PeerNetStatus::GROUP_JOIN_SUCCESS) {
        const auto* group = dataCast<std::shared_ptr<platform::PeerGroup>>(&data);
        if (!group || !*group) return;
        // A repeated join drops the earlier group and its listener, so one group at a time is
        // heard.
        leaveGroup();
        group_ = *group;
        group_->signal()->add(this, &PeerLanConnection::onGroupStatus);
        // Raised last, because a listener may send at once and needs group_ in place.
        raise(GameConnectionEvent::CONNECTED, ownAddress());
    }
}

void PeerLanConnection::onGroupStatus(const std::string& id, platform::Object* target, const platform::Data& data) {
    // Ignores a notice from a group that was already left or replaced.
    if (!group_ || target != group_.get()) return;
    if (id == PeerNetStatus::NEIGHBOR_JOINED || id == PeerNetStatus::NEIGHBOR_LEFT) {
        const auto* address = dataCast<std::string>(&data);
        if (!address) return;
        raise(id == PeerNetStatus::NEIGHBOR_JOINED ? GameConnectionEvent::USER_JOINED : GameConnectionEvent::USER_LEFT,
              *address);
    } else if (id == PeerNetStatus::POSTING_ARRIVED || id == PeerNetStatus::DIRECTED_ARRIVED) {
        const auto* notice = dataCast<std::shared_ptr<platform::PeerMessageNotice>>(&data);
        if (notice && *notice) onMessage(**notice);
    }
}

void PeerLanConnection::onMessage(const platform::PeerMessageNotice& notice) {
    std::string reason;
    auto msg = MessageHelper::parseMessage(notice.payload, reason);
    if (!msg) {
        std::cerr << "vesk: LAN transport dropped a message from " << notice.from << ": " << reason << "\n";
        return;
    }
    // The group vouches for the member a payload came from; a message naming another sender is forged.
    if (msg->sender() != notice.from) {
        std::cerr << "vesk: LAN transport dropped a message from " << notice.from << " that names \""
                  << msg->sender() << "\" as its sender\n";
        return;
    }
    // The payload goes on unchanged. Rebuilding it through sendMessageToUser would name this
    // member as the sender. For example, a message from A to C that reaches B with fromLocal false
    // is sent toward C and not raised at B.
    if (!notice.fromLocal) {
        // Not yet where it is going: sent on toward its receiver; without one it has nowhere to go.
        if (!msg->reciever().empty() && group_) group_->sendToNearest(msg->reciever(), notice.payload);
        return;
    }
    // A message without a receiver is accepted by whoever gets it; one with a receiver must name
    // this member.
    if (!msg->reciever().empty() && msg->reciever() != ownAddress()) {
        std::cerr << "vesk: LAN transport dropped a message from " << notice.from << " for another member\n";
        return;
    }
    // This class keeps the base setArrival, which returns false, so arrivals are heard on the
    // signal alone.
    raise(GameConnectionEvent::MESSAGE_RECIEVED, msg);
}

}  // namespace vesk::game
