#include "foundation/chaining/AbstractListCommand.hpp"

namespace vesk::foundation {

AbstractListCommand::AbstractListCommand(std::string id, CommandList commands)
    : AbstractCommand(std::move(id)), commands_(std::move(commands)) {
    for (const auto& c : commands_) totalCommands_ += c ? 1 : 0;
}

void AbstractListCommand::addCommand(std::shared_ptr<ICommand> command) {
    if (isDestroyed()) return;
    commands_.push_back(std::move(command));
    ++totalCommands_;
}

void AbstractListCommand::listenTo(const std::shared_ptr<ICommand>& command) {
    auto signal = command ? command->dispatcher() : nullptr;
    if (!signal) return;
    signal->add(this, "listCommand", [this](const std::string& id, platform::Object* target, const platform::Data& data) {
        onSubCommandSignal(id, target, data);
    });
}

void AbstractListCommand::stop() {
    AbstractCommand::stop();
    auto list = commands_;  // a sub-command's stop may change the list
    for (const auto& c : list) {
        if (c) c->stop();
    }
}

void AbstractListCommand::destroy() {
    if (isDestroyed()) return;
    auto keep = sharedSelf();
    AbstractCommand::destroy();
    auto list = std::move(commands_);
    commands_.clear();
    finishedCommands_ = 0;
    totalCommands_ = 0;
    for (const auto& c : list) {
        if (c) c->destroy();
    }
}

}  // namespace vesk::foundation
