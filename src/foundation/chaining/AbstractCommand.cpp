#include "foundation/chaining/AbstractCommand.hpp"

#include <algorithm>
#include <vector>

namespace vesk::foundation {

namespace {

// Commands in progress. A started command must reach its end even when nobody else holds it, so the
// running ones are held here. Never destroyed, so nothing runs in it during the process's exit.
std::vector<std::shared_ptr<platform::Object>>& runningCommands() {
    static auto* list = new std::vector<std::shared_ptr<platform::Object>>();
    return *list;
}

}  // namespace

AbstractCommand::AbstractCommand(std::string id, std::shared_ptr<CommandDataVO> data)
    : data_(std::move(data)), commandId_(std::move(id)), dispatcher_(std::make_shared<platform::Signal>()) {}

AbstractCommand::~AbstractCommand() = default;

void AbstractCommand::setRunning(bool value) {
    if (isRunning_ == value) return;
    isRunning_ = value;
    auto& list = runningCommands();
    if (value) {
        if (auto self = sharedSelf()) list.push_back(std::move(self));
    } else {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
        if (it != list.end()) {
            // Released after the erase, in case this was the last owner; callers hold their own keep-alive.
            auto last = std::move(*it);
            list.erase(it);
        }
    }
}

void AbstractCommand::report(const std::string& id) {
    if (auto signal = dispatcher_) signal->dispatch(id, this);
}

void AbstractCommand::start() {
    if (destroyed_ || isRunning_) return;
    auto keep = sharedSelf();
    setRunning(true);
    report(CommandEvent::STARTED);
    // A STARTED listener may have stopped or destroyed the command.
    if (destroyed_ || !isRunning_) return;
    execute();
}

void AbstractCommand::stop() { setRunning(false); }

void AbstractCommand::complete() {
    if (destroyed_) return;
    auto keep = sharedSelf();
    setRunning(false);
    report(CommandEvent::FINISHED);
    if (!destroyed_ && autoDestroy_) destroy();
}

void AbstractCommand::error() {
    if (destroyed_) return;
    auto keep = sharedSelf();
    stop();
    report(CommandEvent::FAILED);
    if (!destroyed_ && autoDestroy_) destroy();
}

void AbstractCommand::destroy() {
    if (destroyed_) return;
    auto keep = sharedSelf();
    stop();
    destroyed_ = true;
    setRunning(false);
    autoDestroy_ = false;
    commandId_.clear();
    if (dispatcher_) {
        dispatcher_->removeAll();
        dispatcher_.reset();
    }
    if (data_) {
        data_->destroy();
        data_.reset();
    }
}

ICommand& AbstractCommand::addProperty(const std::string& id, std::any value) {
    if (!data_) data_ = std::make_shared<CommandDataVO>();
    data_->addProperty(id, std::move(value));
    return *this;
}

}  // namespace vesk::foundation
