#pragma once

#include <memory>
#include <string>

#include "game/connection/IGameConnection.hpp"
#include "platform/net/PeerGroup.hpp"
#include "platform/net/PeerNetConnection.hpp"
#include "platform/net/PeerNetStatus.hpp"

namespace vesk::game {

// The transport of a game whose seats run on several devices of one LAN: it joins a named peer group of the
// platform's LAN peer service, addresses every member by its group address, posts to all, routes a message to
// one member and reports the members that join and leave. What arrives is untrusted: a payload that is not a
// well-formed message, or whose sender is not the member it came from, is dropped with a diagnostic.
class PeerLanConnection : public IGameConnection {
public:
    // The group every device of the app joins.
    static inline const std::string GROUP_NAME = "lv.vesk.Vesk";
    // The multicast group and port the members meet on.
    static inline const std::string MULTICAST_ADDRESS = "225.225.0.1:3000";

    // The transport for the group `groupName` at `url`, over `net` (a UDP connection of the peer service when
    // none is given).
    explicit PeerLanConnection(std::string groupName, std::string url = platform::PeerNetConnection::SERVERLESS,
                               std::shared_ptr<platform::PeerNetConnection> net = {});
    ~PeerLanConnection() override;

    // --- IGameConnection ---
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    void setCentralDispatcher(std::shared_ptr<platform::Signal> bus) override { centralDispatcher_ = std::move(bus); }
    std::shared_ptr<platform::Signal> centralDispatcher() const override { return centralDispatcher_; }
    // Connects to the url; once the group is joined, reports "GameConnectionEvent.CONNECTED" with the own address.
    void connectToServer() override;
    // Closes the group and the connection; "GameConnectionEvent.DISCONECTED" follows when the connection closed.
    void disconnectFromServer() override;
    // Posts the message, with the own address as its sender, to every member; nothing before the group exists.
    void sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) override;
    // Sends the message, from the own address to `id`, to that member; nothing before the group exists.
    void sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>& msg) override;
    // Disconnects, then stops listening and raises nothing more.
    void destroy() override;

    // The own address: the group address of the connection's peer id.
    std::string ownAddress() const;
    // The address connected to, the group's name, and the joined group (none until joined).
    const std::string& url() const { return url_; }
    const std::string& groupName() const { return groupName_; }
    const std::shared_ptr<platform::PeerGroup>& group() const { return group_; }
    // The peer-service connection underneath.
    const std::shared_ptr<platform::PeerNetConnection>& net() const { return net_; }

private:
    // The connection's status notices, and the group's.
    void onNetStatus(const std::string& id, platform::Object* target, const platform::Data& data);
    void onGroupStatus(const std::string& id, platform::Object* target, const platform::Data& data);
    // Builds the group's options and joins it.
    void createGroup();
    // Reads an arrived payload and delivers or sends it on.
    void onMessage(const platform::PeerMessageNotice& notice);
    void raise(const std::string& id, const platform::Data& data = {});
    // Stops listening to the group and forgets it.
    void leaveGroup();

    std::string url_;
    std::string groupName_;
    std::shared_ptr<platform::PeerNetConnection> net_;       // the peer-service connection, owned
    std::shared_ptr<platform::PeerGroup> group_;             // the joined group, or none
    std::shared_ptr<platform::Signal> dispatcher_;           // the own signal
    std::shared_ptr<platform::Signal> centralDispatcher_;    // the central bus, kept and not used
};

}  // namespace vesk::game
