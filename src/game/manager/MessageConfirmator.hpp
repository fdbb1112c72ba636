#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/manager/IMessageConfirmator.hpp"

namespace vesk::game {

// The answer counter of one seat: one live count per kind, and the answers that came before their count.
class MessageConfirmator : public IMessageConfirmator {
public:
    MessageConfirmator();

    void registerConfirmation(const std::string& id, const std::string& type, std::uint32_t count) override;
    void addMessage(const std::string& id) override;
    void destroy() override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

    // Answers still awaited by the live count of a kind; 0 when none is live.
    std::uint32_t pendingCount(const std::string& id) const;
    // Whether a count of the kind is live.
    bool isCounting(const std::string& id) const { return confirmationList_.count(id) != 0; }
    // Kind ids of the answers that wait for a count, oldest first.
    const std::vector<std::string>& unreadMessages() const { return unreadMessages_; }

private:
    std::shared_ptr<platform::Signal> dispatcher_;  // raises "MessageConfirmatorEvent.CONFIRMED"
    // Kind id to the number of answers still awaited.
    std::map<std::string, std::uint32_t> confirmationList_;
    std::vector<std::string> unreadMessages_;  // answers that came before their count, oldest first
    bool destroyed_ = false;                   // inert after destroy
};

}  // namespace vesk::game
