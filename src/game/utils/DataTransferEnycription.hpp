#pragma once

#include <string>

namespace vesk::game {

// The pass-through that every dealt card list goes through on its way out and in; it changes nothing today,
// and keeps the one place where an encoding of deals would go.
class DataTransferEnycription {
public:
    // The card list as it is sent: unchanged, so the text itself (an encoding would return a text of its own).
    static const std::string& enycript(const std::string& source) { return source; }
    // The card list as it was received: unchanged, so the text itself.
    static const std::string& decrypt(const std::string& source) { return source; }
};

}  // namespace vesk::game
