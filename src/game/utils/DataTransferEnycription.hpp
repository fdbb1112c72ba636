#pragma once

#include <string>

namespace vesk::game {

// The pass-through that every dealt card list goes through on its way out and in; it changes nothing today,
// and keeps the one place where an encoding of deals would go.
class DataTransferEnycription {
public:
    // The card list as it is sent: unchanged.
    static std::string enycript(const std::string& source) { return source; }
    // The card list as it was received: unchanged.
    static std::string decrypt(const std::string& source) { return source; }
};

}  // namespace vesk::game
