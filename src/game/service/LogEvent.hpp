#pragma once

#include <string>

namespace vesk::game {

// Ids of the in-game log, raised on the current-game service's signal.
class LogEvent {
public:
    static inline const std::string ADD_LOG_MESSAGE = "LogEvent.ADD_LOG_MESSAGE";  // data: the log line
    static inline const std::string CLEAR = "LogEvent.CLEAR";                      // the log was emptied
};

}  // namespace vesk::game
