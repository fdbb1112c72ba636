/*
 * Implements messages whose copies share one body until one of them is changed. Reads use that
 * body, or a static empty one when there is none; writes need a body with a use count of 1. The
 * addressee lies outside the body, so setting it copies nothing.
 */
#include "game/vo/CommunicationMessage.hpp"

#include <cmath>
#include <sstream>

namespace vesk::game {

namespace {
const std::string NONE{};  // a constant: a missing member costs no check
}  // namespace

const std::string& CommunicationMessage::dataValue(std::string_view key) const {
    // The reference points into the payload, so it lasts no longer than the member it was read
    // from.
    const std::string* value = data().find(key);
    return value ? *value : NONE;
}

const std::string& CommunicationMessage::dataValue(const Data::Key& key) const {
    const Data::Value* value = data().value(key);
    return value ? value->text() : NONE;
}

const CommunicationMessage::Body& CommunicationMessage::empty() {
    static const Body none;
    return none;
}

CommunicationMessage::Body& CommunicationMessage::ownAnew() {
    // The other holders keep the old body; this message goes on with its own copy.
    body_ = body_ ? std::make_shared<Body>(*body_) : std::make_shared<Body>();
    return *body_;
}

void CommunicationMessage::clear() {
    reciever_.clear();
    // A shared body is only let go, since clearing it in place would empty the other copies too.
    if (!body_ || body_.use_count() > 1) {
        body_.reset();
        return;
    }
    Body& b = *body_;
    b.type.clear();
    b.id.clear();
    b.hasId = false;
    b.timestamp = std::numeric_limits<double>::quiet_NaN();
    b.data.clear();
    b.sender.clear();
}

void CommunicationMessage::renew(const foundation::SharedName& type, const foundation::SharedName* id,
                                 const foundation::SharedName& sender) {
    // As clear() and the setters after it, with each member written once.
    reciever_.clear();
    // Unlike ownAnew, this copies nothing from a shared body, because each member is overwritten
    // below.
    if (!body_ || body_.use_count() > 1) body_ = std::make_shared<Body>();
    Body& b = *body_;
    b.type = type;
    if (id != nullptr) {
        b.id = *id;
    } else {
        b.id.clear();
    }
    // The flag, not an empty name, is what makes id() return null.
    b.hasId = id != nullptr;
    b.timestamp = std::numeric_limits<double>::quiet_NaN();
    b.data.clear();
    b.sender = sender;
}

std::string CommunicationMessage::toString() const {
    std::ostringstream out;
    out << "[CommunicationMessage] id = " << (id() ? *id() : std::string("null")) << ", type = " << type()
        << ", timestamp = ";
    if (std::isnan(timestamp())) {
        out << "NaN";
    } else {
        out << timestamp();
    }
    out << ", sender = " << sender() << ", reciever = " << reciever() << ", data = {";
    bool first = true;
    for (const auto& [key, value] : data()) {
        out << (first ? "" : ", ") << key.text() << ": " << value.text();
        first = false;
    }
    out << "}";
    return out.str();
}

}  // namespace vesk::game
