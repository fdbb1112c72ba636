#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/chaining/ICommand.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::foundation {

// A boot: runs named steps, each bound to a command, one after another. Step operations give the boot for chaining.
class IBoot : public platform::Object {
public:
    // Makes the command of a step id, or gives nothing (then the step's own command runs).
    using StepFactory = std::function<std::shared_ptr<ICommand>(const std::string& stepId)>;

    ~IBoot() override = default;

    // The boot's signal; nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
    // True from start until the run completes, fails or is stopped.
    virtual bool running() const = 0;
    // Begins or continues the run at the current step.
    virtual void start() = 0;
    // Clears the running mark only.
    virtual void stop() = 0;
    // Destroys every step's command and makes the boot inert.
    virtual void destroy() = 0;
    // Holds a running boot before its next step.
    virtual void pause() = 0;
    // Takes up the step at the current position of a paused boot.
    virtual void resume() = 0;
    // When set, the boot destroys finished steps and itself at the end.
    virtual bool autoDestroy() const = 0;
    virtual void setAutoDestroy(bool value) = 0;
    // The id of the step taken up last, or "".
    virtual std::string currentStep() const = 0;
    // Moves the run's position to the step of that id, if there is one.
    virtual void setCurrentStep(const std::string& id) = 0;
    // Ignored while running.
    virtual void setStepFactory(StepFactory factory) = 0;
    // Pause marks of one step; nothing for an unknown id.
    virtual IBoot& addPauseBefore(const std::string& id) = 0;
    virtual IBoot& addPauseAfter(const std::string& id) = 0;
    virtual IBoot& removePauseBefore(const std::string& id) = 0;
    virtual IBoot& removePauseAfter(const std::string& id) = 0;
    // Clears both marks of every step.
    virtual void removeAllPauses() = 0;
    // Binds a command to an existing step, destroying the one it had.
    virtual IBoot& setStep(const std::string& id, std::shared_ptr<ICommand> command) = 0;
    // Adds (or moves) a step next to an existing one, or at an end; ids stay unique.
    virtual IBoot& addStepAfter(const std::string& positionId, const std::string& id) = 0;
    virtual IBoot& addStepBefore(const std::string& positionId, const std::string& id) = 0;
    virtual IBoot& addStepAtBegining(const std::string& id) = 0;
    virtual IBoot& addStepAtEnd(const std::string& id) = 0;
    // The command bound to a step, or nothing.
    virtual std::shared_ptr<ICommand> getCommandByID(const std::string& id) const = 0;
    // Unlinks a step; its command is left alone.
    virtual IBoot& removeStep(const std::string& id) = 0;
    // Unlinks every step; the commands are left alone.
    virtual void removeAllSteps() = 0;
};

}  // namespace vesk::foundation
