#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/chaining/AbstractCommand.hpp"

namespace vesk::foundation {

// A command that calls a function with its parameters and finishes within the same start call.
class ExecuteMethodCommand : public AbstractCommand {
public:
    // The parameters handed to the function, in order.
    using Params = std::vector<std::any>;
    // A function that takes the parameter list.
    using Function = std::function<void(const Params&)>;

    ExecuteMethodCommand(std::string id, Function func, Params params = {});
    // A function without parameters.
    ExecuteMethodCommand(std::string id, std::function<void()> func);

    void destroy() override;

protected:
    void execute() override;

private:
    Function func_;
    Params params_;
};

}  // namespace vesk::foundation
