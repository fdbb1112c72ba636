#include "game/manager/MessageConfirmator.hpp"

#include <algorithm>

#include "foundation/baseutils/SharedName.hpp"
#include "game/domain/MessageNames.hpp"
#include "game/manager/MessageConfirmatorEvent.hpp"

namespace vesk::game {

MessageConfirmator::MessageConfirmator()
    : dispatcher_(std::make_shared<platform::Signal>()),
      confirmedHeard_(&dispatcher_->watch(MessageConfirmatorEvent::CONFIRMED)) {}

void MessageConfirmator::registerConfirmation(const std::string& id, const std::string& /*type*/,
                                              std::uint32_t count) {
    registerCount(foundation::SharedName(id), count);
}

void MessageConfirmator::registerCount(const foundation::SharedName& kind, std::uint32_t count) {
    if (destroyed_ || count == 0) return;
    // A new count replaces a live one: what the old one had counted counts no more.
    Count* slot = liveCount(kind);
    if (slot == nullptr) {
        const auto free = std::find_if(counts_.begin(), counts_.end(), [](const Count& c) { return c.awaited == 0; });
        slot = free != counts_.end() ? &*free : &counts_.emplace_back();
        slot->kind = kind;
    }
    slot->awaited = count;
    slot->senders.clear();

    // The waiting answers of this kind are taken out before any is counted, so that a listener that registers
    // counts while the replay completes (and so re-enters here) finds the list in a settled state.
    std::vector<Waiting> replay;
    const auto kept = std::stable_partition(unreadMessages_.begin(), unreadMessages_.end(),
                                            [&kind](const Waiting& w) { return !(w.kind == kind); });
    replay.assign(std::make_move_iterator(kept), std::make_move_iterator(unreadMessages_.end()));
    unreadMessages_.erase(kept, unreadMessages_.end());
    for (const auto& answer : replay) {
        if (destroyed_) return;
        // Surplus answers find no live count and wait again for the next count of their kind.
        addAnswer(answer.kind, answer.sender);
    }
}

void MessageConfirmator::registerRequestConfirmation(const std::string& id, std::uint32_t count) {
    registerRequestConfirmation(foundation::SharedName(id), count);
}

void MessageConfirmator::registerRequestConfirmation(const foundation::SharedName& kind, std::uint32_t count) {
    if (destroyed_ || count == 0) return;
    // An answer cannot precede its request: those of the kind that wait belong to an earlier one, or are forged.
    std::erase_if(unreadMessages_, [&kind](const Waiting& w) { return w.kind == kind; });
    registerCount(kind, count);
}

void MessageConfirmator::addMessage(const std::string& id) { addAnswer(id, {}); }

IMessageConfirmator::Answer MessageConfirmator::addAnswer(const std::string& id, const std::string& sender) {
    return addAnswer(foundation::SharedName(id), foundation::SharedName(sender));
}

IMessageConfirmator::Answer MessageConfirmator::addWaiting(const foundation::SharedName& kind,
                                                             const foundation::SharedName& sender) {
    const bool repeated = !sender.empty() && std::any_of(unreadMessages_.begin(), unreadMessages_.end(),
                                                         [&](const Waiting& w) { return w.kind == kind && w.sender == sender; });
    if (repeated) return Answer::Repeated;
    if (unreadMessages_.size() >= MAX_WAITING) return Answer::Dropped;
    unreadMessages_.push_back({kind, sender});
    return Answer::Waiting;
}

namespace {

// The kind as told: the seats' own request ids as the constants of their holder classes, which a listener may
// tell apart by address; another lasting kind by its one copy; so no text is copied.
platform::Data toldKind(const foundation::SharedName& kind) {
    struct Known {
        const foundation::SharedName& name;
        const std::string& constant;
    };
    static const Known known[] = {
        {MessageNames::MOVE, GameTurnEvent::MOVE},           {MessageNames::TURN_END, GameTurnEvent::END},
        {MessageNames::GAME_CARDS, GameMessage::GAME_CARDS}, {MessageNames::ROUND_DECISION, GameMessage::ROUND_DECISION},
        {MessageNames::DIGGED, GameRoundEvent::DIGGED},      {MessageNames::ROUND_ENDED, GameRoundEvent::ENDED},
        {MessageNames::GAME_INITED, GameMessage::GAME_INITED}, {MessageNames::USER_INIT, GameConnectionMessage::USER_INIT},
    };
    if (!kind.lasting()) return platform::Data(kind.text());
    for (const Known& k : known) {
        if (k.name == kind) return platform::Data::constantText(k.constant);
    }
    return platform::Data::constantText(kind.text());
}

}  // namespace

IMessageConfirmator::Answer MessageConfirmator::complete(const foundation::SharedName& kind) {
    const platform::Data told = toldKind(kind);
    if (confirmed_) {
        // What it sets off may replace it: the one that runs stays until it returns.
        confirmed_(told);
        if (destroyed_) return Answer::Completed;
    }
    // Hold the signal, when someone hears it: a listener may destroy this counter while it is told.
    if (dispatcher_ && *confirmedHeard_) {
        const auto signal = dispatcher_;
        signal->dispatch(MessageConfirmatorEvent::CONFIRMED, this, told);
    }
    return Answer::Completed;
}

void MessageConfirmator::destroy() {
    destroyed_ = true;
    confirmed_.reset();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    counts_.clear();
    unreadMessages_.clear();
}

std::uint32_t MessageConfirmator::pendingCount(const std::string& id) const {
    const Count* count = liveCount(foundation::SharedName(id));
    return count == nullptr ? 0 : count->awaited;
}

std::vector<std::string> MessageConfirmator::unreadMessages() const {
    std::vector<std::string> kinds;
    kinds.reserve(unreadMessages_.size());
    for (const auto& w : unreadMessages_) kinds.push_back(w.kind.text());
    return kinds;
}

}  // namespace vesk::game
