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
    // Answers that may wait for their count at once; more are dropped (a game has a handful of kinds and seats).
    static constexpr std::size_t MAX_WAITING = 64;

    MessageConfirmator();

    void registerConfirmation(const std::string& id, const std::string& type, std::uint32_t count) override;
    void registerRequestConfirmation(const std::string& id, std::uint32_t count) override;
    void addMessage(const std::string& id) override;
    Answer addAnswer(const std::string& id, const std::string& sender) override;
    void destroy() override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

    // Answers still awaited by the live count of a kind; 0 when none is live.
    std::uint32_t pendingCount(const std::string& id) const;
    // Whether a count of the kind is live.
    bool isCounting(const std::string& id) const { return confirmationList_.count(id) != 0; }
    // Kind ids of the answers that wait for a count, oldest first.
    std::vector<std::string> unreadMessages() const;

private:
    // A live count: the answers still awaited and the senders already counted.
    struct Count {
        std::uint32_t awaited = 0;
        std::vector<std::string> senders;
    };
    // An answer that came before its count.
    struct Waiting {
        std::string kind;
        std::string sender;  // empty for an unnamed sender
    };

    std::shared_ptr<platform::Signal> dispatcher_;  // raises "MessageConfirmatorEvent.CONFIRMED"
    std::map<std::string, Count> confirmationList_;  // kind id to its live count
    std::vector<Waiting> unreadMessages_;            // answers that came before their count, oldest first
    bool destroyed_ = false;                         // inert after destroy
};

}  // namespace vesk::game
