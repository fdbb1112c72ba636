#pragma once

#include <string>

namespace vesk::platform {

// The phases of a touch, as carried by Touch::phase().
class TouchPhase {
public:
    static inline const std::string HOVER = "hover";            // a pointer moves over an object without touching
    static inline const std::string BEGAN = "began";            // a finger or button went down
    static inline const std::string MOVED = "moved";            // it moved while down
    static inline const std::string STATIONARY = "stationary";  // it stays down while another touch changed
    static inline const std::string ENDED = "ended";            // it was lifted
};

}  // namespace vesk::platform
