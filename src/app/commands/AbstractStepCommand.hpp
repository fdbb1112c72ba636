#pragma once

#include <memory>
#include <string>

#include "app/commands/BootFailure.hpp"
#include "foundation/chaining/AbstractCommand.hpp"

namespace vesk::app {

// Base of the shell's boot steps: a step that fails records what is missing and says it on standard error, so
// that the root view can show the user the same (BootFailure) instead of staying silent under the busy overlay.
class AbstractStepCommand : public foundation::AbstractCommand {
public:
    using AbstractCommand::AbstractCommand;

    // What made the last run fail; an empty text id when it did not fail.
    const BootFailure& failure() const { return failure_; }

    // The English message for the step of that id (BootFailure::forStep(...).englishMessage()).
    static std::string describeFailure(const std::string& stepId, const foundation::ICommand* command) {
        return BootFailure::forStep(stepId, command).englishMessage();
    }
    // Writes a diagnostic line to standard error ("vesk: " and the text).
    static void warn(const std::string& text);

protected:
    // Records the failure, writes it to standard error and fails the run.
    void fail(const std::string& textId, const std::string& fileName = {});
    // Clears the failure of a previous run.
    void clearFailure() { failure_ = BootFailure{}; }

    // A weak handle on this command as its own type, for callbacks that may outlive it.
    template <class T>
    std::weak_ptr<T> weakAs() {
        return std::static_pointer_cast<T>(sharedSelf());
    }

private:
    BootFailure failure_;  // what made the last run fail
};

}  // namespace vesk::app
