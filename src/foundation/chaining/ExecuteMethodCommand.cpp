#include "foundation/chaining/ExecuteMethodCommand.hpp"

namespace vesk::foundation {

ExecuteMethodCommand::ExecuteMethodCommand(std::string id, Function func, Params params)
    : AbstractCommand(std::move(id)), func_(std::move(func)), params_(std::move(params)) {}

ExecuteMethodCommand::ExecuteMethodCommand(std::string id, std::function<void()> func)
    : AbstractCommand(std::move(id)) {
    if (func) func_ = [fn = std::move(func)](const Params&) { fn(); };
}

void ExecuteMethodCommand::execute() {
    if (func_) {
        auto fn = func_;  // the function may destroy this command
        fn(params_);
    }
    complete();
}

void ExecuteMethodCommand::destroy() {
    if (isDestroyed()) return;
    AbstractCommand::destroy();
    func_ = nullptr;
    params_.clear();
}

}  // namespace vesk::foundation
