#include "game/vo/CommunicationMessage.hpp"

#include <cmath>
#include <functional>
#include <sstream>
#include <unordered_set>

namespace vesk::game {

namespace {

constexpr std::size_t MAX_NAMES = 256;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Messages are made and read on the main thread only.
std::unordered_set<std::string, NameHash, std::equal_to<>>& names() {
    static std::unordered_set<std::string, NameHash, std::equal_to<>> table;
    return table;
}

}  // namespace

CommunicationMessage::Name::Name(std::string_view value) {
    auto& table = names();
    auto it = table.find(value);
    if (it == table.end() && table.size() < MAX_NAMES) it = table.emplace(value).first;
    if (it != table.end()) {
        text = &*it;  // elements of an unordered_set keep their address
    } else {
        own = std::make_shared<const std::string>(value);
        text = own.get();
    }
}

const std::string& CommunicationMessage::dataValue(const std::string& key) const {
    static const std::string none;
    if (!data_) return none;
    const auto it = data_->find(key);
    return it == data_->end() ? none : it->second;
}

std::string CommunicationMessage::toString() const {
    std::ostringstream out;
    out << "[CommunicationMessage] id = " << (id_.text ? *id_.text : std::string("null")) << ", type = " << type()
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
