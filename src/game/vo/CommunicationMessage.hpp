#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/baseutils/SharedName.hpp"
#include "game/vo/MessageFields.hpp"

namespace vesk::game {

// The peer message between seats. A plain value: a copy is independent of its source. Its few payload members
// are held in the record itself, so making or copying a message is one allocation.
class CommunicationMessage {
public:
    // Named text members of the payload.
    using Data = MessageFields;

    CommunicationMessage() = default;

    // One of the MessageType ids.
    const std::string& type() const { return type_.text(); }
    void setType(std::string_view value) { type_ = foundation::SharedName(value); }
    void setType(const foundation::SharedName& value) { type_ = value; }
    // Whether the type is that name: compared by identity.
    bool isType(const foundation::SharedName& value) const { return type_ == value; }

    // The kind of a request; null on commands and answers.
    const std::string* id() const { return hasId_ ? &id_.text() : nullptr; }
    void setId(std::string_view value) { setId(foundation::SharedName(value)); }
    void setId(const foundation::SharedName& value) {
        id_ = value;
        hasId_ = true;
    }
    void clearId() {
        id_ = foundation::SharedName();
        hasId_ = false;
    }

    // Set by no sender and read by no receiver; NaN when unset.
    double timestamp() const { return timestamp_; }
    void setTimestamp(double value) { timestamp_ = value; }

    // The payload members.
    const Data& data() const { return data_; }
    Data& data() { return data_; }
    // The payload member under `key`, or the empty text.
    const std::string& dataValue(std::string_view key) const;
    // Whether the payload member under `key` is that name (false without one).
    bool dataIs(std::string_view key, const foundation::SharedName& name) const {
        const Data::Value* value = data_.value(key);
        return value != nullptr && value->is(name);
    }
    // Whether the payload holds a member under `key`.
    bool hasData(std::string_view key) const { return data_.find(key) != nullptr; }
    // Sets one payload member to a text.
    void setData(std::string_view key, std::string value) { data_.at(key).setText(std::move(value)); }
    // Sets one payload member to one of the system's names (a type, a state, a seat id), held as a shared name.
    void setName(std::string_view key, std::string_view name) { data_.at(key).setName(name); }
    void setName(std::string_view key, const foundation::SharedName& name) { data_.at(key).setName(name); }

    // The sending seat's user id (its transport address). User ids are shared names: the few of a game are
    // compared by identity and copied without their text.
    const std::string& sender() const { return sender_.text(); }
    const foundation::SharedName& senderName() const { return sender_; }
    void setSender(std::string_view value) { sender_ = foundation::SharedName(value); }
    void setSender(const foundation::SharedName& value) { sender_ = value; }

    // The one user id the message is addressed to; empty until it is sent to one user.
    const std::string& reciever() const { return reciever_.text(); }
    const foundation::SharedName& recieverName() const { return reciever_; }
    void setReciever(std::string_view value) { reciever_ = foundation::SharedName(value); }
    void setReciever(const foundation::SharedName& value) { reciever_ = value; }

    // The text form for diagnostics: id, type, timestamp, sender, reciever, data.
    std::string toString() const;

private:
    // Types and kinds are shared names, so that making or copying a message copies no text.
    foundation::SharedName type_;  // a MessageType value
    foundation::SharedName id_;  // the request kind, if any
    bool hasId_ = false;
    double timestamp_ = std::numeric_limits<double>::quiet_NaN();  // when it was made, in ms
    Data data_;  // the payload by key
    foundation::SharedName sender_;  // the sender's user id
    foundation::SharedName reciever_;  // the addressee's user id
};

}  // namespace vesk::game
