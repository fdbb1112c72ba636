#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/CommandDataVO.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/ICommand.hpp"

namespace vesk::foundation {

// Base of every command. Subclasses override execute (and stop/destroy where they hold resources) and end
// each run with exactly one of complete or error.
// A running command keeps itself alive, so a command that its creator starts and forgets still ends.
class AbstractCommand : public ICommand {
public:
    explicit AbstractCommand(std::string id, std::shared_ptr<CommandDataVO> data = nullptr);
    ~AbstractCommand() override;

    const std::string& commandId() const override { return commandId_; }
    void setCommandId(const std::string& id) override { commandId_ = id; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    bool autoDestroy() const override { return autoDestroy_; }
    void setAutoDestroy(bool value) override { autoDestroy_ = value; }

    // Marks the command running, reports "CommandEvent.STARTED" and executes; nothing when running or destroyed.
    void start() override;
    // Clears the running mark.
    void stop() override;
    // Stops, clears the id, the signal with its listeners and the bag.
    void destroy() override;
    ICommand& addProperty(const std::string& id, std::any value) override;

    // True while a run is in progress.
    bool running() const { return isRunning_; }
    // True once destroyed.
    bool isDestroyed() const { return destroyed_; }
    // The property bag, or nothing.
    const std::shared_ptr<CommandDataVO>& data() const { return data_; }

protected:
    // The work; empty in the base.
    virtual void execute() {}
    // Ends the run: "CommandEvent.FINISHED", then self-destruction when autoDestroy is set.
    virtual void complete();
    // Fails the run: stop, "CommandEvent.FAILED", then self-destruction when autoDestroy is set.
    virtual void error();

    // Sets or clears the running mark (and the keep-alive that goes with it).
    void setRunning(bool value);
    // Sends an id on the signal with the command as target.
    void report(const std::string& id);

private:
    std::shared_ptr<CommandDataVO> data_;
    std::string commandId_;
    std::shared_ptr<platform::Signal> dispatcher_;
    bool isRunning_ = false;
    bool autoDestroy_ = false;
    bool destroyed_ = false;
};

}  // namespace vesk::foundation
