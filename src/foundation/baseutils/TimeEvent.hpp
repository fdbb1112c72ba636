#pragma once

#include <string>

namespace vesk::foundation {

// Ids of the signals of Ticker and CountDown; the timer is the target, counts travel as int.
class TimeEvent {
public:
    static inline const std::string START = "TimeEvent.START";
    static inline const std::string STOP = "TimeEvent.STOP";
    // Defined for completeness; never sent.
    static inline const std::string PAUSE = "TimeEvent.PAUSE";
    static inline const std::string RESTART = "TimeEvent.RESTART";
    static inline const std::string UPDATE = "TimeEvent.UPDATE";
    static inline const std::string COMPLETE = "TimeEvent.COMPLETE";
};

}  // namespace vesk::foundation
