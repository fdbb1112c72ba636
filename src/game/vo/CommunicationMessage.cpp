#include "game/vo/CommunicationMessage.hpp"

#include <cmath>
#include <sstream>

namespace vesk::game {

const std::string& CommunicationMessage::dataValue(std::string_view key) const {
    static const std::string none;
    const std::string* value = data_.find(key);
    return value ? *value : none;
}

std::string CommunicationMessage::toString() const {
    std::ostringstream out;
    out << "[CommunicationMessage] id = " << (hasId_ ? id_.text() : std::string("null")) << ", type = " << type()
        << ", timestamp = ";
    if (std::isnan(timestamp_)) {
        out << "NaN";
    } else {
        out << timestamp_;
    }
    out << ", sender = " << sender() << ", reciever = " << reciever() << ", data = {";
    bool first = true;
    for (const auto& [key, value] : data()) {
        out << (first ? "" : ", ") << key << ": " << value.text();
        first = false;
    }
    out << "}";
    return out.str();
}

}  // namespace vesk::game
