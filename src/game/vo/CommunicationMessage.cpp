#include "game/vo/CommunicationMessage.hpp"

#include <cmath>
#include <sstream>

namespace vesk::game {

const std::string& CommunicationMessage::dataValue(const std::string& key) const {
    static const std::string none;
    if (!data_) return none;
    const auto it = data_->find(key);
    return it == data_->end() ? none : it->second;
}

std::string CommunicationMessage::toString() const {
    std::ostringstream out;
    out << "[CommunicationMessage] id = " << (id_ ? id_->text() : std::string("null")) << ", type = " << type()
        << ", timestamp = ";
    if (std::isnan(timestamp_)) {
        out << "NaN";
    } else {
        out << timestamp_;
    }
    out << ", sender = " << sender_ << ", reciever = " << reciever_ << ", data = {";
    bool first = true;
    for (const auto& [key, value] : data()) {
        out << (first ? "" : ", ") << key << ": " << value;
        first = false;
    }
    out << "}";
    return out.str();
}

CommunicationMessage::Data& CommunicationMessage::own() {
    if (!data_) {
        data_ = std::make_shared<Data>();
    } else if (data_.use_count() > 1) {
        data_ = std::make_shared<Data>(*data_);
    }
    return *data_;
}

const CommunicationMessage::Data& CommunicationMessage::empty() {
    static const Data none;
    return none;
}

}  // namespace vesk::game
