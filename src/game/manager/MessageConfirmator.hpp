#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/baseutils/SharedName.hpp"
#include "game/manager/IMessageConfirmator.hpp"
#include "platform/core/HeldFunction.hpp"

namespace vesk::game {

// The answer counter of one seat: one live count per kind, and the answers that came before their count.
class MessageConfirmator : public IMessageConfirmator {
public:
    // Answers that may wait for their count at once; more are dropped (a game has a handful of kinds and seats).
    static constexpr std::size_t MAX_WAITING = 64;

    // Takes the kind of each completed count.
    using Confirmed = std::function<void(const platform::Data& kind)>;

    MessageConfirmator();

    // Tells `confirmed` of each completed count straight, ahead of the signal's listeners (the seat's message
    // manager, which owns this counter); an empty function stops it.
    void setConfirmed(Confirmed confirmed) { confirmed_.set(std::move(confirmed)); }

    void registerConfirmation(const std::string& id, const std::string& type, std::uint32_t count) override;
    void registerRequestConfirmation(const std::string& id, std::uint32_t count) override;
    // The same for a kind held as a shared name, as a message holds it.
    void registerRequestConfirmation(const foundation::SharedName& kind, std::uint32_t count);
    void addMessage(const std::string& id) override;
    Answer addAnswer(const std::string& id, const std::string& sender) override;
    // The same for a kind and a sender held as shared names, as a message holds them (compared by identity).
    // Inline up to a count that goes on: most answers end there.
    Answer addAnswer(const foundation::SharedName& kind, const foundation::SharedName& sender) {
        if (destroyed_) return Answer::Dropped;
        Count* const live = liveCount(kind);
        if (live == nullptr) return addWaiting(kind, sender);
        if (!sender.empty()) {
            for (const auto& counted : live->senders) {
                if (counted == sender) return Answer::Repeated;
            }
            live->senders.push_back(sender);
        }
        if (--live->awaited > 0) return Answer::Counted;  // at 0 the count is finished
        return complete(kind);
    }
    void destroy() override;
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

    // Answers still awaited by the live count of a kind; 0 when none is live.
    std::uint32_t pendingCount(const std::string& id) const;
    // Whether a count of the kind is live.
    bool isCounting(const std::string& id) const { return liveCount(foundation::SharedName(id)) != nullptr; }
    // Kind ids of the answers that wait for a count, oldest first.
    std::vector<std::string> unreadMessages() const;

private:
    // A count of one kind: the answers still awaited and the senders already counted. A finished count keeps
    // its storage for the next one.
    struct Count {
        foundation::SharedName kind;
        std::uint32_t awaited = 0;  // 0: finished
        std::vector<foundation::SharedName> senders;
    };

    void registerCount(const foundation::SharedName& kind, std::uint32_t count);
    // An answer with no live count: it waits for one, unless it is there already or too many wait.
    Answer addWaiting(const foundation::SharedName& kind, const foundation::SharedName& sender);
    // Tells of the finished count of a kind.
    Answer complete(const foundation::SharedName& kind);
    // Inline: every answer looks its count up.
    const Count* liveCount(const foundation::SharedName& kind) const {
        for (const Count& c : counts_) {
            if (c.awaited > 0 && c.kind == kind) return &c;
        }
        return nullptr;
    }
    Count* liveCount(const foundation::SharedName& kind) {
        return const_cast<Count*>(std::as_const(*this).liveCount(kind));
    }
    // An answer that came before its count.
    struct Waiting {
        foundation::SharedName kind;
        foundation::SharedName sender;  // empty for an unnamed sender
    };

    std::shared_ptr<platform::Signal> dispatcher_;  // raises "MessageConfirmatorEvent.CONFIRMED"
    const bool* confirmedHeard_;                     // the signal's flag for it, read while the signal is held
    platform::HeldFunction<Confirmed> confirmed_;    // told first of each completed count; may replace itself
    std::vector<Count> counts_;  // one live count per kind at most, among finished ones (a game has a handful)
    std::vector<Waiting> unreadMessages_;            // answers that came before their count, oldest first
    bool destroyed_ = false;                         // inert after destroy
};

}  // namespace vesk::game
