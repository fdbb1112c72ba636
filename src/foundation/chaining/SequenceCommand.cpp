#include "foundation/chaining/SequenceCommand.hpp"

namespace vesk::foundation {

SequenceCommand::SequenceCommand(std::string id, CommandList commands)
    : AbstractListCommand(std::move(id), std::move(commands)) {}

void SequenceCommand::execute() {
    if (totalCommands_ == 0) {
        complete();
        return;
    }
    finishedCommands_ = 0;
    runFrom(0);
}

void SequenceCommand::runFrom(std::size_t from) {
    for (std::size_t i = from; i < commands_.size(); ++i) {
        if (!commands_[i]) continue;
        current_ = i;
        auto command = commands_[i];
        listenTo(command);
        command->start();
        return;
    }
    complete();
}

void SequenceCommand::onSubCommandSignal(const std::string& id, platform::Object* target, const platform::Data&) {
    // Only the sub-command in progress moves the sequence on; one left over from an interrupted run does not.
    if (!running() || current_ >= commands_.size() || commands_[current_].get() != target) return;
    auto keep = sharedSelf();
    auto command = commands_[current_];
    if (id == CommandEvent::FINISHED) {
        // Every listener goes, not only ours: whoever else listened hears its end once.
        if (auto signal = command->dispatcher()) signal->removeAll();
        ++finishedCommands_;
        runFrom(current_ + 1);
    } else if (id == CommandEvent::FAILED) {
        error();
    }
}

}  // namespace vesk::foundation
