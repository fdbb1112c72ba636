#pragma once

#include <string>

namespace vesk::foundation {

// The change report of lists and bindable records: data is the changed index (int) for a list.
class WatcherEvent {
public:
    static inline const std::string UPDATE = "WatcherEvent.UPDATE";
};

}  // namespace vesk::foundation
