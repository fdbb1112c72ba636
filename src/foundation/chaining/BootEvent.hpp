#pragma once

#include <string>

namespace vesk::foundation {

// Ids of a boot's signal; the boot is the target, step ids travel as std::string data.
class BootEvent {
public:
    static inline const std::string COMPLETE = "BootEvent.COMPLETE";
    static inline const std::string STEP_COMPLETE = "BootEvent.STEP_COMPLETE";
    static inline const std::string FAILED = "BootEvent.FAILED";
    // Defined for completeness; never dispatched.
    static inline const std::string GO_TO_STEP = "BootEvent.GO_TO_STEP";
};

}  // namespace vesk::foundation
