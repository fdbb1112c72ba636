#pragma once

#include <memory>
#include <string>

#include "foundation/baseutils/CountDown.hpp"
#include "foundation/chaining/AbstractCommand.hpp"

namespace vesk::foundation {

// A command that finishes after `ms` + 2 ticks of 100 ms (count 1: 300 ms, 4: 600 ms, 10: 1200 ms).
// The count is in ticks, not milliseconds, whatever its name says.
class WaitCommand : public AbstractCommand {
public:
    WaitCommand(std::string id, unsigned int ms);

    // Stops the count-down; the command then never finishes, and a later start waits the full time.
    void stop() override;
    // Destroys the command and its count-down.
    void destroy() override;

    unsigned int ms() const { return ms_; }

protected:
    void execute() override;

private:
    void onCountDown(const std::string& id, platform::Object* target, const platform::Data& data);

    std::shared_ptr<CountDown> cd_;
    unsigned int ms_;
};

}  // namespace vesk::foundation
