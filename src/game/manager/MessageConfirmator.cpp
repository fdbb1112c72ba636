#include "game/manager/MessageConfirmator.hpp"

#include <algorithm>

#include "game/manager/MessageConfirmatorEvent.hpp"

namespace vesk::game {

MessageConfirmator::MessageConfirmator() : dispatcher_(std::make_shared<platform::Signal>()) {}

void MessageConfirmator::registerConfirmation(const std::string& id, const std::string& /*type*/,
                                              std::uint32_t count) {
    if (destroyed_ || count == 0) return;
    // A new count replaces a live one: what the old one had counted counts no more.
    confirmationList_[id] = count;

    // The waiting answers of this kind are taken out before any is counted, so that a listener that registers
    // counts while the replay completes (and so re-enters here) finds the list in a settled state.
    const auto waiting = static_cast<std::size_t>(std::count(unreadMessages_.begin(), unreadMessages_.end(), id));
    if (waiting == 0) return;
    unreadMessages_.erase(std::remove(unreadMessages_.begin(), unreadMessages_.end(), id), unreadMessages_.end());
    for (std::size_t i = 0; i < waiting && !destroyed_; ++i) {
        // Surplus answers find no live count and wait again for the next count of their kind.
        addMessage(id);
    }
}

void MessageConfirmator::addMessage(const std::string& id) {
    if (destroyed_) return;
    const auto it = confirmationList_.find(id);
    if (it == confirmationList_.end()) {
        unreadMessages_.push_back(id);
        return;
    }
    if (--it->second > 0) return;
    confirmationList_.erase(it);
    // Hold the signal: a listener may destroy this counter while it is told.
    const auto signal = dispatcher_;
    if (signal) signal->dispatch(MessageConfirmatorEvent::CONFIRMED, this, id);
}

void MessageConfirmator::destroy() {
    destroyed_ = true;
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    confirmationList_.clear();
    unreadMessages_.clear();
}

std::uint32_t MessageConfirmator::pendingCount(const std::string& id) const {
    const auto it = confirmationList_.find(id);
    return it == confirmationList_.end() ? 0 : it->second;
}

}  // namespace vesk::game
