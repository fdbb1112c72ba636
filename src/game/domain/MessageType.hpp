#pragma once

#include <string>

namespace vesk::game {

// The types of a peer message.
class MessageType {
public:
    static inline const std::string COMMAND = "MessageType.COMMAND";  // the receiver acts, nothing is answered
    static inline const std::string INFO = "MessageType.INFO";  // no message has this type
    static inline const std::string INFO_REQUEST = "MessageType.INFO_REQUEST";  // game information that the receiver answers
    static inline const std::string INFO_RESPONSE = "MessageType.INFO_RESPONSE";  // the answer, counted by the request's sender
};

}  // namespace vesk::game
