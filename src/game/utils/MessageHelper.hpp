#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "game/vo/CommunicationMessage.hpp"

namespace vesk::game {

// The JSON form of peer messages. Text from another process is untrusted: anything that is not a well-formed
// message of a known kind is refused with a diagnostic, and nothing is made of it.
class MessageHelper {
public:
    // The longest JSON text accepted; real messages are a few hundred bytes.
    static constexpr std::size_t MAX_JSON_SIZE = 64 * 1024;

    // The JSON text of the message (one object of its six fields); the empty text for no message.
    static std::string convertMessageToJSON(const CommunicationMessage* source);
    static std::string convertMessageToJSON(const std::shared_ptr<CommunicationMessage>& source) {
        return convertMessageToJSON(source.get());
    }

    // A new message read from JSON, or nothing (with a diagnostic on stderr) when the text is refused.
    static std::shared_ptr<CommunicationMessage> createMessageFromJSON(std::string_view source);

    // As createMessageFromJSON, silent: on refusal gives nothing and puts the reason into `reason`.
    static std::shared_ptr<CommunicationMessage> parseMessage(std::string_view source, std::string& reason);

    // Whether the message is well formed and of a known kind; otherwise the reason is put into `reason`.
    static bool isValidMessage(const CommunicationMessage& message, std::string& reason);

    // An independent copy of the message, equal to what the JSON round trip gives; nothing for no message.
    static std::shared_ptr<CommunicationMessage> copyMessage(const CommunicationMessage* source);
};

}  // namespace vesk::game
