#include "foundation/chaining/BootStep.hpp"

namespace vesk::foundation {

void BootStep::destroy() {
    auto command = std::move(command_);
    command_.reset();
    if (command) command->destroy();
}

}  // namespace vesk::foundation
