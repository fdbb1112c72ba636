#pragma once

#include <cstddef>
#include <string>

#include "foundation/chaining/AbstractListCommand.hpp"

namespace vesk::foundation {

// Runs its sub-commands one after another; finishes after the last, fails when one fails.
class SequenceCommand : public AbstractListCommand {
public:
    explicit SequenceCommand(std::string id, CommandList commands = {});

protected:
    void execute() override;
    void onSubCommandSignal(const std::string& id, platform::Object* target, const platform::Data& data) override;

private:
    // Listens to and starts the first present entry from `from` on; completes when there is none.
    void runFrom(std::size_t from);

    // Index of the sub-command in progress.
    std::size_t current_ = 0;
};

}  // namespace vesk::foundation
