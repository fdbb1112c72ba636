#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/chaining/AbstractCommand.hpp"

namespace vesk::foundation {

// A command that owns sub-commands; absent entries are passed over and not counted.
class AbstractListCommand : public AbstractCommand {
public:
    using CommandList = std::vector<std::shared_ptr<ICommand>>;

    explicit AbstractListCommand(std::string id, CommandList commands = {});

    // Appends a sub-command (also while running) and counts it.
    virtual void addCommand(std::shared_ptr<ICommand> command);
    // Clears the running mark, then stops every sub-command in list order.
    void stop() override;
    // Destroys the command, then every sub-command, and empties the list.
    void destroy() override;

    const CommandList& commands() const { return commands_; }
    int finishedCommands() const { return finishedCommands_; }
    int totalCommands() const { return totalCommands_; }

protected:
    // Listener hook for the sub-commands' signals; empty here.
    virtual void onSubCommandSignal(const std::string& id, platform::Object* target, const platform::Data& data) {}
    // Adds this command's hook to a sub-command's signal (held once).
    void listenTo(const std::shared_ptr<ICommand>& command);

    CommandList commands_;
    int finishedCommands_ = 0;
    int totalCommands_ = 0;
};

}  // namespace vesk::foundation
