#pragma once

#include <string>

namespace vesk::foundation {

// Display event of a component that has built its content and whose size is final.
class DisplayObjectEvent {
public:
    static inline const std::string ADDED = "DisplayObjectEvent.ADDED";
};

}  // namespace vesk::foundation
