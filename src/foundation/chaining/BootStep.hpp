#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/ICommand.hpp"

namespace vesk::foundation {

// One named step of a boot with its command and pause marks.
class BootStep final {
public:
    explicit BootStep(std::string id) : id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    void setId(const std::string& id) { id_ = id; }
    const std::shared_ptr<ICommand>& command() const { return command_; }
    void setCommand(std::shared_ptr<ICommand> command) { command_ = std::move(command); }
    bool pauseAfter() const { return pauseAfter_; }
    void setPauseAfter(bool value) { pauseAfter_ = value; }
    bool pauseBefore() const { return pauseBefore_; }
    void setPauseBefore(bool value) { pauseBefore_ = value; }

    // Destroys the bound command, if any, and drops it.
    void destroy();

private:
    std::string id_;
    std::shared_ptr<ICommand> command_;
    bool pauseAfter_ = false;
    bool pauseBefore_ = false;
};

}  // namespace vesk::foundation
