// Peer messages come from other processes: any text must be refused or read into a message whose JSON form
// reads back to the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/utils/MessageHelper.hpp"

using vesk::game::MessageHelper;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto message = MessageHelper::parseMessage(text, reason);
    if (!message) return 0;
    if (!MessageHelper::isValidMessage(*message, reason)) std::abort();  // accepted, yet not valid
    const std::string json = MessageHelper::convertMessageToJSON(message.get());
    const auto again = MessageHelper::parseMessage(json, reason);
    if (!again || MessageHelper::convertMessageToJSON(again.get()) != json) std::abort();  // no stable round trip
    return 0;
}
