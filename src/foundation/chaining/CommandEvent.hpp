#pragma once

#include <string>

namespace vesk::foundation {

// Ids of a command's signal; the command is the target, there is no data.
class CommandEvent {
public:
    static inline const std::string STARTED = "CommandEvent.STARTED";
    static inline const std::string FINISHED = "CommandEvent.FINISHED";
    static inline const std::string FAILED = "CommandEvent.FAILED";
};

}  // namespace vesk::foundation
